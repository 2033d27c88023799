# duskvale_platform: the engine the game is written against.
add_library(duskvale_platform STATIC
  Animator.cpp Audio.cpp Body.cpp Button.cpp CallbackList.cpp Camera.cpp Canvas.cpp Component.cpp
  Controls.cpp Curve.cpp Engine.cpp FingerSteering.cpp Fields.cpp GameObject.cpp Input.cpp LocalDate.cpp Numbers.cpp PhysicsWorld.cpp
  Random.cpp Scheduler.cpp Tag.cpp TapGroup.cpp Taps.cpp)
target_link_libraries(duskvale_platform PUBLIC duskvale_base PRIVATE box2d::box2d)
duskvale_warnings(duskvale_platform)
