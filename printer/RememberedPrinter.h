#pragma once

// True once a printer was chosen in an earlier session, online or offline:
// start-up then skips the printer-choice wait.
bool printerRemembered();
