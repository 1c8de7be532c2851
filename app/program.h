#pragma once

#include "app/uabout.h"
#include "app/uwavelark.h"
#include "stations/unewedit.h"
#include "update/uupdate.h"

namespace wavelark {

// The program's five windows, created in their order (main window, Channel Manager, About,
// Update) and wired together. They live until the program ends.
class Program
{
public:
    Program(const ProgramContext& context, MediaPlayer& player);

    TForm1& mainWindow() { return m_form1; }
    // Shows the main window, centred on the screen.
    void show();

private:
    TForm1 m_form1;
    TNewEdit m_newEdit;
    TAbout m_about;
    TUpdateForm m_updateForm;
};

} // namespace wavelark
