#pragma once
// TFrameGrilleOZM: the timetable grid of one resource by day ("Emploi du temps de"), with the
// course grid controller the program gives, the timetable pop-up menus, the hint of holidays,
// the message by element kind when it shows no resource, and drops of resources from the lists
// (the dropped resource becomes the grid's). TFrameGrilleOZMRessource adds the unplaced-courses
// button to its title: the frame of the timetable displays.
//
//   auto* frame = new TFrameGrilleOZMRessource(ensemble, TypeGenreElementGrille::geg_Professeur);
//
// Threads: the user-interface thread only.

#include "screens/planning/emploidutemps/FrameGrilleCustomOZM.h"

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

namespace orv {

struct IFournisseurPopupGrille;

class TFrameGrilleOZM : public TFrameGrilleCustomOZM
{
public:
    // The grid is made at once.
    TFrameGrilleOZM(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
    ~TFrameGrilleOZM() override;

    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override;
    // The timetable view with its blocks arranged by cliques, then its pop-up menus.
    void CreerGrille() override;
    TSXGrilleCours* CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                   bool ATranchesVerticales, Possede<TOptionsGrille> AOptions) override;
    virtual IPtr<IFournisseurPopupGrille> CreerFournisseurMenu();
    // By element kind; none for another kind.
    QString GetMessageAucuneRessource() const override;
    bool DragAndDropAutoriser() const override { return true; }

protected:
    // For derived frames, which make the grid at the end of their own constructor.
    struct TSansGrille
    {
    };
    TFrameGrilleOZM(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille, TSansGrille);
};

class TFrameGrilleOZMRessource : public TFrameGrilleOZM
{
public:
    TFrameGrilleOZMRessource(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
};

// The message of a timetable grid without resource for that element kind.
QString MessageGrilleOZMSansRessource(TypeGenreElementGrille AGenre);

} // namespace orv
