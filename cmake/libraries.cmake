# Third-party libraries, grouped by the one layer that may use them. tools/packages.txt installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(ENGINE REQUIRED sdl2 glesv2 egl bullet-float64 openal freetype2 fontconfig stb)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${ENGINE_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_compile_definitions(engine_libraries INTERFACE BT_USE_DOUBLE_PRECISION)
target_link_libraries(engine_libraries INTERFACE
    ${ENGINE_LIBRARIES} Recast Detour DetourCrowd flite flite_cmu_us_awb flite_cmu_us_slt flite_cmu_us_kal16 flite_usenglish flite_cmulex)

find_package(Protobuf REQUIRED)
pkg_check_modules(SERVICES REQUIRED libenet)

add_library(service_libraries INTERFACE)
target_include_directories(service_libraries SYSTEM INTERFACE ${SERVICES_INCLUDE_DIRS})
target_link_libraries(service_libraries INTERFACE ${SERVICES_LIBRARIES} protobuf::libprotobuf-lite)
