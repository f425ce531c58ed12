#pragma once
// The room the skinned check boxes, radio buttons and buttons of a frame need: they give no size
// of their own to the layouts, so each is given its caption's width and a line's height once its
// caption is known.
//
//   TaillerControles(this);      // at the end of the frame's Init

class QWidget;

namespace orv {

void TaillerControles(QWidget* ARacine);

} // namespace orv
