/*
 * Defines the empty constructor and destructor of the ribbon's contextual state.
 */
#include "qzkernel/CVyRibbonContextualState.h"

CVyRibbonContextualState::CVyRibbonContextualState() {}
CVyRibbonContextualState::~CVyRibbonContextualState() {}
