#pragma once
// TEcranListeModelesEssai<TFiche, TColonne>: what the tests of the letter-template and SMS-template
// lists share: the translations and the recording world, the parent widget, the screen opened at a
// size over them and freed, a column found by its kind, the list row of a display rank and the label
// cell's edit run at a list row. It resets the current list kind, so that the suite passes shuffled.
//
//   class FicheListeSMSEssai : public ::testing::Test, protected test::TEcranListeModelesEssai<TFicheListeSMS, TInfoColonneOVListeSMS>

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/modeles/ColonnesCourrier.h"
#include "screens/messagerie/modeles/testing/MondeModelesMessagesEssai.h"
#include "users/parametres/InfosListes.h"

#include <QWidget>

#include <cstdint>
#include <utility>

namespace orv::test {

template <class TFiche, class TColonne>
class TEcranListeModelesEssai
{
public:
    TEcranListeModelesEssai() { DefinirGenreListeCourant(TypeGenreListe::GL_Aucune); }
    ~TEcranListeModelesEssai()
    {
        Fermer();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
    TEcranListeModelesEssai(const TEcranListeModelesEssai&) = delete;
    TEcranListeModelesEssai& operator=(const TEcranListeModelesEssai&) = delete;

    // The screen freed (its parent would free it with the fixture).
    void Fermer()
    {
        Possede<QWidget> fiche(std::exchange(Fiche, nullptr));
        fiche.reset();
    }
    // The screen made over the world at that size, its list built.
    TFiche& OuvrirDeTaille(int ALargeur, int AHauteur)
    {
        Fiche = TImplFrameAffichage::Construire<TFiche>(&Parent, M);
        Fiche->resize(ALargeur, AHauteur);
        Fiche->InitialiserListe();
        return *Fiche;
    }
    TColonne* Colonne(TypeColonneCourrier AGenre)
    {
        TOzMStringList* grille = Fiche->Liste()->Liste();
        for (int32_t i = 0; i < grille->TotalColCount(); ++i)
            if (auto* c = dynamic_cast<TColonne*>(grille->Colonne(i)); c && c->Genre() == AGenre)
                return c;
        return nullptr;
    }
    // The list's line of a display rank, below the fixed rows (titles, creation row).
    int32_t Ligne(uint32_t ARang) { return int32_t(ARang) + Fiche->Liste()->Liste()->FixedRows() - 1; }
    // The label cell's edit at that list row (the creation row is the last fixed one).
    void EditerLibelleALaLigne(int32_t ARow)
    {
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
        bool continuer = false;
        Colonne(TypeColonneCourrier::ColCourrierLibelle)->AppliquerProcedureEdition(0, ARow, touche, continuer);
    }
    void EditerLigneDeCreation() { EditerLibelleALaLigne(Fiche->Liste()->Liste()->FixedRows() - 1); }

    TTraductionsEssai Traductions;
    TMondeModelesMessagesEssai M;
    QWidget Parent;
    TFiche* Fiche = nullptr;
};

} // namespace orv::test
