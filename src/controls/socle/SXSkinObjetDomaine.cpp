/*
 * Stacks week-set editors and their separator lines in one panel. FLignes owns each row's editor
 * and line through unique pointers, with the line's height and visibility beside them. Labels,
 * first day and digit setting are also kept in the panel, so that rows built later by
 * SetNombreDomaines start with them. Ranks count from 1 for callers and from 0 in FLignes. Changes
 * to the row count or to the lines end in MettreEnPage, as does a resize.
 */
#include "controls/socle/SXSkinObjetDomaine.h"

#include <algorithm>

namespace orv {

TSXSkinObjetDomaine::TSXSkinObjetDomaine(QWidget* AParent) : QWidget(AParent) {}

TSXSkinObjetDomaine::~TSXSkinObjetDomaine() = default;

void TSXSkinObjetDomaine::SetNombreDomaines(int ANombre)
{
    // Zero and negative counts are ignored, so a panel that has rows cannot be emptied this way.
    if (ANombre == NombreDomaines() || ANombre <= 0)
        return;
    // Clearing destroys the old editors and lines: pointers obtained earlier from DonnerDomaine or
    // TraitSeparation are no longer valid, and line heights return to 1.
    FLignes.clear();
    FLignes.resize(size_t(ANombre));
    for (int i = 0; i < ANombre; ++i) {
        TLigne& l = FLignes[size_t(i)];
        l.Editeur = std::make_unique<TEditeurDomaine>(this);
        l.Editeur->PremierJour = FPremierJour;
        l.Editeur->Sur1Chiffre = FSur1Chiffre;
        if (i < FLibelles.size())
            l.Editeur->Libelle = FLibelles[i];
        // Qt keeps a child added to a parent already on screen hidden until it is shown; the lines
        // get their visibility in MettreEnPage.
        l.Editeur->show();
        l.Trait = std::make_unique<QFrame>(this);
        l.Trait->setFrameShape(QFrame::HLine);
        l.TraitVisible = FAvecTraitSeparation && i > 0;
    }
    MettreEnPage();
}

void TSXSkinObjetDomaine::SetAvecTraitSeparation(bool AValeur)
{
    if (AValeur == FAvecTraitSeparation)
        return;
    FAvecTraitSeparation = AValeur;
    // Overwrites the choices made row by row with SetTraitSeparationVisible.
    for (size_t i = 0; i < FLignes.size(); ++i)
        FLignes[i].TraitVisible = AValeur && i > 0;
    MettreEnPage();
}

TEditeurDomaine* TSXSkinObjetDomaine::DonnerDomaine(int ARang) const
{
    if (ARang < 1 || ARang > NombreDomaines())
        return nullptr;
    return FLignes[size_t(ARang - 1)].Editeur.get();
}

int TSXSkinObjetDomaine::HauteurTraitSeparation(int ARang) const
{
    if (ARang < 1 || ARang > NombreDomaines())
        return 0;
    return FLignes[size_t(ARang - 1)].HauteurTrait;
}

void TSXSkinObjetDomaine::SetHauteurTraitSeparation(int ARang, int AHauteur)
{
    if (ARang < 1 || ARang > NombreDomaines() || FLignes[size_t(ARang - 1)].HauteurTrait == AHauteur)
        return;
    FLignes[size_t(ARang - 1)].HauteurTrait = std::max(0, AHauteur);
    MettreEnPage();
}

bool TSXSkinObjetDomaine::TraitSeparationVisible(int ARang) const
{
    if (ARang < 1 || ARang > NombreDomaines())
        return false;
    return FLignes[size_t(ARang - 1)].TraitVisible;
}

void TSXSkinObjetDomaine::SetTraitSeparationVisible(int ARang, bool AVisible)
{
    if (ARang < 1 || ARang > NombreDomaines() || FLignes[size_t(ARang - 1)].TraitVisible == AVisible)
        return;
    FLignes[size_t(ARang - 1)].TraitVisible = AVisible;
    MettreEnPage();
}

QFrame* TSXSkinObjetDomaine::TraitSeparation(int ARang) const
{
    if (ARang < 1 || ARang > NombreDomaines())
        return nullptr;
    return FLignes[size_t(ARang - 1)].Trait.get();
}

void TSXSkinObjetDomaine::SetLibelleDomaines(const QStringList& ALibelles)
{
    FLibelles = ALibelles;
    for (int i = 0; i < NombreDomaines(); ++i) {
        // Rows beyond the end of a shorter list lose their former label.
        FLignes[size_t(i)].Editeur->Libelle = i < ALibelles.size() ? ALibelles[i] : QString();
        FLignes[size_t(i)].Editeur->update();
    }
}

void TSXSkinObjetDomaine::SetPremierJour(const QString& APremierJour)
{
    FPremierJour = APremierJour;
    for (TLigne& l : FLignes)
        l.Editeur->PremierJour = APremierJour;
}

void TSXSkinObjetDomaine::SetSur1Chiffre(bool AValeur)
{
    FSur1Chiffre = AValeur;
    for (TLigne& l : FLignes)
        l.Editeur->Sur1Chiffre = AValeur;
}

void TSXSkinObjetDomaine::MettreEnPage()
{
    ++FNombreMisesEnPage;
    const int n = NombreDomaines();
    if (n == 0)
        return;
    int hauteurTraits = 0;
    for (const TLigne& l : FLignes)
        hauteurTraits += l.TraitVisible ? l.HauteurTrait : 0;
    // Height 100, three rows, 1-pixel lines under rows 2 and 3: 98 is shared, 32 each; row 1
    // starts at 68, row 2 at 35, and the top row takes the remaining 34.
    const int hauteurLignes = std::max(0, height() - hauteurTraits);
    int bas = height();
    for (int i = 0; i < n; ++i) {
        TLigne& l = FLignes[size_t(i)];
        const int hTrait = l.TraitVisible ? l.HauteurTrait : 0;
        l.Trait->setGeometry(0, bas - hTrait, width(), hTrait);
        l.Trait->setVisible(l.TraitVisible && hTrait > 0);
        bas -= hTrait;
        // The rows share the height; the top row takes what the division leaves.
        const int hLigne = i == n - 1 ? std::max(0, bas) : hauteurLignes / n;
        l.Editeur->setGeometry(0, bas - hLigne, width(), hLigne);
        bas -= hLigne;
    }
}

void TSXSkinObjetDomaine::resizeEvent(QResizeEvent*)
{
    MettreEnPage();
}

} // namespace orv
