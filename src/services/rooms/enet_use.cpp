/*
 * Counts the living EnetUse objects under a lock: the first initialises ENet, the last shuts it
 * down.
 */
#include "services/rooms/enet_use.h"

#include <mutex>

namespace vex {
namespace {

std::mutex useLock;
int users = 0;

} // namespace

EnetUse::EnetUse()
{
    const std::lock_guard lock(useLock);
    if (users++ == 0)
        enet_initialize();
}

EnetUse::~EnetUse()
{
    const std::lock_guard lock(useLock);
    if (--users == 0)
        enet_deinitialize();
}

} // namespace vex
