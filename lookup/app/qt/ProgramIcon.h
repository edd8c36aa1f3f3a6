#pragma once
// Vocablar's icon, from the icons folder beside the program (a plain book
// drawn here when the files are missing).
#include <QIcon>

QIcon ProgramIcon();
