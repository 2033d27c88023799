#pragma once
// The tutorial's classes whose class-wide flags the run and the hub read and write.
#include "tutorial/TutorialController.h"
#include "tutorial/ZizeL.h"
#include "tutorial/ZizeR.h"
