#include "tools/frame_object_list.h"

frame_object_list::frame_object_list(QWidget *parent)
    : QWidget(parent)
{
}
