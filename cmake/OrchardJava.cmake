# The Android bridge (the JNI entry points, the Java classes and their tests on a JDK's virtual
# machine) needs a JDK; everything else builds without one.
find_package(Java QUIET COMPONENTS Development Runtime)
find_package(JNI QUIET)
if(Java_FOUND AND JNI_FOUND)
  set(ORCHARD_ANDROID_BRIDGE ON)
else()
  set(ORCHARD_ANDROID_BRIDGE OFF)
  message(NOTICE "No JDK found: building everything but the Android bridge, whose tests are "
                 "skipped (tools/ci/deps.sh test installs one)")
endif()
