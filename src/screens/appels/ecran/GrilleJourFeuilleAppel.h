#pragma once
// TGrilleJourFeuilleAppel: the day's column of the call sheet. It draws the places of the chosen
// day from top to bottom and a block for each course of the resource that day (subject and
// hours, a green tick when the call of the course is recorded for the week); a click on a block
// selects its course, a click elsewhere clears the selection. While no resource is chosen it
// shows the message that asks for one.
//
// Threads: the user-interface thread only.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TModeleFeuilleAppel;

class TGrilleJourFeuilleAppel : public QWidget
{
public:
    TGrilleJourFeuilleAppel(TModeleFeuilleAppel& AModele, QWidget* AParent);

    // The courses of the resource (0: none chosen) on the model's day.
    void Afficher(uint32_t ARessource);
    const std::vector<uint32_t>& Cours() const { return FCours; }
    uint32_t CoursSelectionne() const { return FSelection; }
    void Selectionner(uint32_t ACours);
    // The block of a course, in this widget's coordinates; empty when none.
    QRect RectangleDuCours(uint32_t ACours) const;
    bool AvecRessource() const { return FRessource != 0; }

    // A course was selected (0: the selection was cleared).
    std::function<void(uint32_t ACours)> SurSelection;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;

private:
    double HauteurPlace() const;

    TModeleFeuilleAppel& FModele;
    uint32_t FRessource = 0;
    std::vector<uint32_t> FCours;
    uint32_t FSelection = 0;
};

} // namespace orv
