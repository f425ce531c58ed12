#pragma once
// TFrameGrilleIndisposOZM: the base of the unavailability frames by day: the timetable grid frame
// as an unavailability frame (TFrameGrilleIndisposSur), hover notifications on. A derived frame
// makes its grid (CreerGrille) and then its brush panel (AjouterPanelBouton) at the end of its
// constructor.
//
// Threads: the user-interface thread only.

#include "screens/planning/emploidutemps/FrameGrilleCustomOZM.h"
#include "screens/planning/indispoecrans/FrameGrilleIndisposSur.h"

namespace orv {

class TInfoCommuneGrilleCoursIndispoJour;

class TFrameGrilleIndisposOZM : public TFrameGrilleIndisposSur<TFrameGrilleCustomOZM>
{
public:
    ~TFrameGrilleIndisposOZM() override;

    // The grid made, then laid out.
    void CreerGrille() override;

protected:
    TFrameGrilleIndisposOZM(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
    // The brush panel over the grid made (combo shown or not), then laid out.
    void AjouterPanelBouton(bool AChangementGrilleVisible);

    // The day model TInfo over AInfoCommune, which must be an unavailability day's shared
    // information (an error otherwise).
    template <class TInfo>
    static Possede<TInfoGrille> CreerInfoGrilleIndispo(TInfoCommuneGrilleCours* AInfoCommune)
    {
        return FairePossede<TInfo>(CommuneIndispoJour(AInfoCommune));
    }

private:
    static TInfoCommuneGrilleCoursIndispoJour* CommuneIndispoJour(TInfoCommuneGrilleCours* AInfoCommune);
};

} // namespace orv
