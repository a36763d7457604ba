#pragma once

#include "FormBinding.h"

// Creates the controls of the form's description, sets their properties and binds the published
// fields and handlers. Raises Exception, naming the line, for a description that is wrong.
void ReadFormDescription(TForm &Form, const TFormBinding &Binding);
