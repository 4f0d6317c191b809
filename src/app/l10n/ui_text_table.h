#pragma once

// The texts of the shared fields and controls, in the form of the main table
// (text_table.h), which takes them in: the name of the AppLocalizations
// operation, the English form and the Persian form. A "%1" is filled in by
// the control.
#define TARVO_UI_TEXT_TABLE(X) \
    X(tooManyCharacters, "At most %1 characters fit here; the rest was not taken", "بیش از %1 نویسه جا نمی\u200Cشود؛ بقیه پذیرفته نشد")
