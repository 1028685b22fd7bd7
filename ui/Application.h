#pragma once

#include "InputXY.h"
#include "Unit1.h"

// Application-wide set-up before any window exists: version, icon, fonts, accessibility.
void PrepareApplication();

// The program's two windows, created in start-up order: the main window first, then the hidden
// input dialog that the read statement shows.
struct Program {
    Program();

    TForm1 Form1;
    TFormInputXY FormInputXY{&Form1};
};
