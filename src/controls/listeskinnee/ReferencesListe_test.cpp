// Reference pictures of a course-like skinned list: two sort cursors, three cumulation levels,
// both count labels, a read-only column, a selected row and a cut cell, without and with skin
// data (the reference colour set).

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Canevas.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

const QString DossierReferences = ::orv::test::DossierReferencesEssai();

// A column that draws "Matière n" or the teacher's name; the teachers' column is read-only.
class TColonneCours : public TSXInfoColonneSkinnee
{
public:
    TColonneCours(const QString& ANom, int32_t ALargeur, bool ALectureSeule, const int32_t& ALigne)
        : TSXInfoColonneSkinnee(ANom, ALargeur), FLectureSeule(ALectureSeule), FLigne(ALigne)
    {
    }
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas& canevas = *OzmStringList->Canevas();
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        // The last row's subject is too long for its cell: it is cut.
        const QString texte = FLectureSeule ? QStringLiteral("Dupont") :
                              FLigne == 4  ? QStringLiteral("Mathématiques appliquées à la gestion")
                                           : QStringLiteral("Matière %1").arg(FLigne);
        AfficherChaine(canevas, cellule, FLectureSeule, texte, DT_LEFT | DT_SINGLELINE);
    }
    void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListOzMDrawState) override
    {
        TCanevas& canevas = *OzmStringList->Canevas();
        AfficherTitreEnCouleurSurFondEnCouleur(canevas, ARect, Nom, 0, OzmStringList->FixedColor);
    }

private:
    bool FLectureSeule;
    const int32_t& FLigne;
};

QImage ListeCours(TSXbsSkinData* ASkin)
{
    TSXSkinListe liste;
    if (ASkin)
        liste.SXSkinInformations().SetSXSkinData(ASkin);
    int32_t ligne = 0;
    liste.SurAccederAuPremier = [&](TSXSkinListe* L, const TListCoord& C) { ligne = C.Y - L->FixedRows() + 1; };
    liste.SurAvancer = [&](TSXSkinListe*, const TListCoord&) { ++ligne; };
    liste.Liste()->SetFixedCols(0);
    liste.AjouterColonne(FairePossede<TColonneCours>(QStringLiteral("Matière"), 110, false, ligne));
    liste.AjouterColonne(FairePossede<TColonneCours>(QStringLiteral("Professeur"), 90, true, ligne));
    liste.AjouterColonne(FairePossede<TColonneCours>(QStringLiteral("Salle"), 70, false, ligne));
    liste.SetNombreTris(2);
    liste.DefinirColonneTri(1, QStringLiteral("Matière"));
    liste.DefinirColonneTri(2, QStringLiteral("Salle"));
    liste.SetNombreNiveaux(3);
    liste.InitialiserNombreLignes(4, 0);
    liste.AjouterSelection(2);
    liste.resize(320, 180);
    liste.show();
    return liste.grab().toImage();
}

} // namespace

TEST(ReferencesListe, ListeDeCours)
{
    EXPECT_TRUE(test::ComparerAvecReference(ListeCours(nullptr), DossierReferences, QStringLiteral("liste_cours")));
    TSXbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
    EXPECT_TRUE(test::ComparerAvecReference(ListeCours(&skin), DossierReferences, QStringLiteral("liste_cours_skin")));
}

} // namespace orv
