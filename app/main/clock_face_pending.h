// Temporary switch while the clock face implementation is not in the tree yet: 0 leaves its calls out.
#pragma once
#define CLOCK_FACE_LINKED 0
