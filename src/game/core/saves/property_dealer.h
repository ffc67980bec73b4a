#pragma once

#include "engine/scene/object.h"

namespace vex {

/// The for-sale sign of one property.
class PropertyDealer : public Component {
public:
    int propertyId = 0;
    int price = 2000;
    Ref<Object> lockObject;  ///< What bars the way until the property is bought.
    Ref<Object> particlePos; ///< Where the purchase is celebrated.
    bool bought = false;

    void OnStart() override;
    void UnlockProperty();
};

} // namespace vex
