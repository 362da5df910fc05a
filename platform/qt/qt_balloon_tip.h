// An edit control's balloon tip (EM_SHOWBALLOONTIP): on Qt a tool tip under
// the field, gone at the next key typed into it.
#pragma once

#include "platform/win32.h"

class QWidget;

// Shows the tip at the field; FALSE for a tip with no text or no field.
BOOL qt_show_balloon_tip(QWidget* field, const EDITBALLOONTIP* tip);
// Hides the tip a field shows, if any.
void qt_hide_balloon_tip(QWidget* field);
