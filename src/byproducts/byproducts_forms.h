// The by-product document forms as the shell knows them: their rows of the control panel's form table and
// the factories of the forms made at start-up.
#pragma once

#include "forms/form_entry.h"

namespace ByproductsForms {

const FormEntries &formTable();

void createForm3();
void createForm4();
void createForm6();
void createForm7();
void createForm8();
void createForm9();
void createForm12();
void createForm13();
void createForm14();
void createForm38();
void createForm48();

} // namespace ByproductsForms
