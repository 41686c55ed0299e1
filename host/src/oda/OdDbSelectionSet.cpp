/*
 * Gives the selection set base its empty constructor and destructor.
 */
#include "oda/OdDbSelectionSet.h"

OdDbSelectionSet::OdDbSelectionSet() {}
OdDbSelectionSet::~OdDbSelectionSet() {}
