#pragma once

// A parsed form description written out again, to check that the parser reads back what it gave.
#include "framework/FormDescription.h"

#include <string>

// The tree in the description format: one property or object per line, strings quoted.
std::string WrittenDescription(const TDescriptionObject &Object);

// Same names, classes, properties with their values and children, in the same order.
bool SameTree(const TDescriptionObject &A, const TDescriptionObject &B);
