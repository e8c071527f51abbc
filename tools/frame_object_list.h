#pragma once

#include <QWidget>

// The list of the objects on the plate, over the 3D view.
class frame_object_list : public QWidget
{
    Q_OBJECT

public:
    explicit frame_object_list(QWidget *parent = nullptr);

    // Refills the list from the plate's objects; narrow rows when set.
    void rebuildList(bool narrowRows);
};
