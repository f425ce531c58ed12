/*
 * Keeps the labels common to both legend bands in a list indexed by hour, day or slice number.
 * Derived placers rebuild that list in Retailler by calling DetruireLibelles, then CreerLibelle
 * once per label shown; Replacer only moves what is there. An edit is recorded here first and
 * stored later, when DoCommitEdit reads the pending text and number.
 */
#include "controls/grillevue/PlaceurLegende.h"

#include "controls/grillevue/LibelleLegende.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoGrille.h"
#include "platform/rtl/Possede.h"

#include <QFont>

#include <algorithm>

namespace orv {

TPlaceurLegende::~TPlaceurLegende() = default;

void AppliquerStylePolice(QFont& APolice, uint8_t AStyle)
{
    APolice.setBold(AStyle & cStyleGras);
    APolice.setItalic(AStyle & cStyleItalique);
    APolice.setUnderline(AStyle & cStyleSouligne);
    APolice.setStrikeOut(AStyle & cStyleBarre);
}

TPlaceurLegendeActive::TPlaceurLegendeActive(TSXGrille* AGrille) : FGrille(AGrille) {}

TPlaceurLegendeActive::~TPlaceurLegendeActive() = default;

void TPlaceurLegendeActive::Replacer()
{
    // Slots can be null: an hour without text or a slice out of view leaves a hole at its number.
    for (const auto& l : FLibelles)
        if (l)
            ReplacerLibelle(*l);
}

// Posting lets the label's callback return before the commit and the legend refresh that follows
// it. There is one pending edit: a second one before the commit replaces the first.
bool TPlaceurLegendeActive::EditerLibelle(int32_t AIndiceGrille, const QString& AStr)
{
    FTexteEdite = AStr;
    FIndiceEdite = AIndiceGrille;
    FGrille->PosterValiderLibelle(this);
    return true;
}

void TPlaceurLegendeActive::DetruireLibelles()
{
    FLibelles.clear();
}

TLibelleLegende* TPlaceurLegendeActive::Libelle(int32_t AIndiceGrille) const
{
    if (AIndiceGrille < 0 || AIndiceGrille >= int32_t(FLibelles.size()))
        return nullptr;
    return FLibelles[size_t(AIndiceGrille)].get();
}

int32_t TPlaceurLegendeActive::NbLibelles() const
{
    // Counts labels, not slots: with labels at 0 and 3 only, the list has 4 slots and this returns
    // 2.
    return int32_t(std::count_if(FLibelles.begin(), FLibelles.end(), [](const auto& l) { return l != nullptr; }));
}

bool TPlaceurLegendeActive::HorairesParPlages() const
{
    return FGrille->InfoGrille().GetNbPlages() > 1;
}

QFont TPlaceurLegendeActive::PoliceLegende(uint8_t AStyle) const
{
    TypeOptionsGrillePaint p;
    FGrille->Options().Paint(p);
    QFont police = FGrille->font();
    // QFont refuses a point size of zero or less, hence the floor of 1.
    police.setPointSize(std::max(p.TAILLE_POLICE_LIBELLE, 1));
    AppliquerStylePolice(police, AStyle);
    return police;
}

TLibelleLegende* TPlaceurLegendeActive::CreerLibelle(const TypeRectPixels& AoRect, int32_t AIndiceGrille,
                                                     TypeAlignementIcone AAlignIcone, const QString& ANomIcone, bool AEditable,
                                                     bool AOrienterTexte, TypeCouleurGrille ABackg, TypeCouleurGrille AForeg,
                                                     Qt::Alignment AAlignV, Qt::Alignment AAlignH, uint8_t AStyle,
                                                     const QString& AHint, const QString& ATexte)
{
    const TGeometrieGrille& g = FGrille->Geometrie();
    Qt::Alignment alignV = AAlignV, alignH = AAlignH;
    // With slices as rows the axes swap, so each alignment is turned and takes the other's place.
    if (!g.TranchesVerticales()) {
        alignV = g.oToggleAlignement(AAlignH);
        alignH = g.oToggleAlignement(AAlignV);
    }
    TypeEditLibelle onEdit;
    if (AEditable)
        onEdit = [this](int32_t AIndice, const QString& AStr) { return EditerLibelle(AIndice, AStr); };
    // Tested on the turned alignment: a label centred on screen reserves no icon room, any other
    // reserves the largest icon's size.
    const QSize reserve = (alignH & Qt::AlignHCenter) ? QSize() : FMaxIcone;
    const bool vertical = AOrienterTexte && g.TranchesVerticales();
    auto libelle = FairePossede<TLibelleLegende>(FGrille, std::move(onEdit), reserve, FGrille->Options().Taille.MARGE_CELLULE,
                                                 vertical, alignV, alignH, AHint, ATexte, AIndiceGrille,
                                                 FGrille->oEcran(oRectLegende), FGrille->oEcran(AoRect));
    QPalette palette = libelle->palette();
    palette.setColor(QPalette::Window, FGrille->Couleur(ABackg));
    palette.setColor(QPalette::WindowText, FGrille->Couleur(AForeg));
    libelle->setPalette(palette);
    libelle->setFont(PoliceLegende(AStyle));
    libelle->DeclarerIcone(ANomIcone, AAlignIcone);
    libelle->show();
    // The number must not be negative. Number 7 in an empty list makes 8 slots, the first 7 null;
    // a label already at that number is destroyed by the assignment below.
    if (AIndiceGrille >= int32_t(FLibelles.size()))
        FLibelles.resize(size_t(AIndiceGrille) + 1);
    FLibelles[size_t(AIndiceGrille)] = std::move(libelle);
    return FLibelles[size_t(AIndiceGrille)].get();
}

} // namespace orv
