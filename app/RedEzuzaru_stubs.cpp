// Main-window slots whose feature another part of the program builds.

#include "app/RedEzuzaru.h"

void RedEzuzaru::on_btn_History_clicked() {} // does nothing until the print history window is built
