/*
 * Checks that the catalogue of course columns and the two sort keys are brought into line with the
 * columns a list really has. One fake holds catalogue entries in a vector; the other answers which
 * columns exist and records what it is told. The fixture ties them, the sort settings and the
 * repair byte into one context by address, so a test prepares these objects, calls
 * AppliquerColonnesListeCours and reads the results from the same objects. The last test instead
 * asks the catalogue directly for its visible columns.
 */
#include "editing/placement/ColonnesListeCours.h"

#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

using C = TypeColonneCours;
using A = TypeAttributColonne;
using TL = TypeEnumereListe;

QString Nom(C AColonne)
{
    return QString::fromLatin1(TColonnesCours::Noms[size_t(AColonne)]);
}

class TCatalogueFactice : public ICatalogueColonnesCours
{
public:
    // Returns copies, so a caller that changes an entry must hand it back through Ecrire before
    // the table shows the change.
    std::vector<TypeInfosColonne> Entrees(TypeEnumereListe AListe) override
    {
        std::vector<TypeInfosColonne> r;
        for (const TypeInfosColonne& e : Table)
            if (e.Liste == AListe)
                r.push_back(e);
        return r;
    }
    // Replaces the entry that has the same list and name; an unknown pair is ignored rather than
    // added.
    void Ecrire(const TypeInfosColonne& AInfos) override
    {
        for (TypeInfosColonne& e : Table)
            if (e.Liste == AInfos.Liste && e.NomColonne == AInfos.NomColonne)
                e = AInfos;
    }
    bool EstVisible(TypeEnumereListe AListe, const QString& ANom) override
    {
        const TypeInfosColonne* e = Trouver(AListe, ANom);
        return e && e->Attributs.Contient(A::ColVisible);
    }
    // Null when no entry matches. The pointer leads into the vector, so a later Ajouter may leave
    // it dangling: add all the entries before keeping one.
    TypeInfosColonne* Trouver(TypeEnumereListe AListe, const QString& ANom)
    {
        for (TypeInfosColonne& e : Table)
            if (e.Liste == AListe && e.NomColonne == ANom)
                return &e;
        return nullptr;
    }
    void Ajouter(TypeEnumereListe AListe, C AColonne, TypeAttributsColonne AAttributs, uint32_t ARang = 0)
    {
        TypeInfosColonne e;
        e.Liste = AListe;
        e.NomColonne = Nom(AColonne);
        e.Attributs = AAttributs;
        e.Rang = ARang;
        e.Taille.fill(50);
        // The resolution named by the fixture's context gets its own width, so reading back 80
        // rather than 50 proves that the width was picked by resolution.
        e.Taille[size_t(TypeGenreResolution::Taille1280X1024)] = 80;
        Table.push_back(e);
    }
    std::vector<TypeInfosColonne> Table;
};

class TListeFactice : public IListeColonnesCours
{
public:
    // Appends instead of overwriting, so that a test can check the order of hiding and showing.
    void DefinirVisible(bool AVisible) override { Visibilites.push_back(AVisible); }
    bool AColonne(const QString& ANom) override { return Colonnes.count(ANom) != 0; }
    void DefinirColonne(const QString& ANom, uint32_t ALargeur, uint32_t ARang, bool AAutorisee, bool AVisible,
                        bool AEditable) override
    {
        Definies[ANom] = {ALargeur, ARang, AAutorisee, AVisible, AEditable};
    }
    void DefinirLibellesTri(const QString& A1, const QString& A2) override { Libelles = {A1, A2}; }

    struct Definition
    {
        uint32_t Largeur, Rang;
        bool Autorisee, Visible, Editable;
    };
    std::set<QString> Colonnes;
    std::map<QString, Definition> Definies;
    std::vector<bool> Visibilites;
    std::pair<QString, QString> Libelles;
};

class ColonnesListeCoursEssai : public ::testing::Test
{
protected:
    TCatalogueFactice Catalogue;
    TListeFactice Liste;
    TParametresUtilisateurAffichageTri Tri;
    uint8_t Reparation = 0;
    TContexteColonnesCours Contexte{&Catalogue, &Liste, &Tri, &Reparation, true, TypeGenreResolution::Taille1280X1024};
};

// A key whose column is not in the list becomes ColCoursMatiere, or ColCoursProf when the other
// key already has the subject. The repair byte carries 2 for the first key and 4 for the second,
// hence 6 when both change. In the first case the list has only ColCoursDuree, yet the keys still
// become subject and teacher: the substitutes need not be shown themselves.
TEST_F(ColonnesListeCoursEssai, LesColonnesDeTriQueLaListeNeMontrePas)
{
    struct Cas
    {
        const char* Nom;
        std::set<C> Montrees;
        C Tri1, Tri2;
        C Attendu1, Attendu2;
        uint8_t Reparation;
    };
    const Cas cas[] = {
        {"neither shown", {C::ColCoursDuree}, C::ColCoursJourHeure, C::ColCoursClasse, C::ColCoursMatiere,
         C::ColCoursProf, 6},
        {"the first beside the subject", {C::ColCoursMatiere, C::ColCoursProf}, C::ColCoursJourHeure,
         C::ColCoursMatiere, C::ColCoursProf, C::ColCoursMatiere, 2},
        {"the second", {C::ColCoursJourHeure, C::ColCoursMatiere}, C::ColCoursJourHeure, C::ColCoursSalle,
         C::ColCoursJourHeure, C::ColCoursMatiere, 4},
        {"both shown", {C::ColCoursJourHeure, C::ColCoursSalle}, C::ColCoursJourHeure, C::ColCoursSalle,
         C::ColCoursJourHeure, C::ColCoursSalle, 0},
    };
    for (const Cas& c : cas) {
        Liste.Colonnes.clear();
        for (C m : c.Montrees)
            Liste.Colonnes.insert(Nom(m));
        Tri.ChampsListeCours1 = Tri.ChampsListeCoursNonPlace1 = uint8_t(c.Tri1);
        Tri.ChampsListeCours2 = Tri.ChampsListeCoursNonPlace2 = uint8_t(c.Tri2);
        AppliquerColonnesListeCours(Contexte, TL::ListeAffichageCours, true);
        EXPECT_EQ(Tri.ChampsListeCours1, uint8_t(c.Attendu1)) << c.Nom;
        EXPECT_EQ(Tri.ChampsListeCours2, uint8_t(c.Attendu2)) << c.Nom;
        EXPECT_EQ(Tri.ChampsListeCoursNonPlace1, uint8_t(c.Attendu1)) << c.Nom;
        EXPECT_EQ(Tri.ChampsListeCoursNonPlace2, uint8_t(c.Attendu2)) << c.Nom;
        // The byte is not reset between cases, so finding 2 after 6, then 0 after 4, shows that a
        // call writes it afresh instead of adding bits to it.
        EXPECT_EQ(Reparation, c.Reparation) << c.Nom;
        EXPECT_EQ(Liste.Libelles, std::make_pair(Nom(c.Attendu1), Nom(c.Attendu2))) << c.Nom;
    }
}

// Authorisation follows presence in the list: the subject is present and gains it, the room is
// absent and loses it. The rank and the visible and editable attributes pass from the catalogue to
// the list unchanged.
TEST_F(ColonnesListeCoursEssai, LeCatalogueSuitLaListe)
{
    Catalogue.Ajouter(TL::ListeAffichageCours, C::ColCoursMatiere, {A::ColVisible, A::ColEditable}, 3);
    Catalogue.Ajouter(TL::ListeAffichageCours, C::ColCoursSalle, {A::ColAutorise, A::ColVisible}, 4);
    Catalogue.Ajouter(TL::ListeImpressionCours, C::ColCoursSalle, {A::ColAutorise}, 1);
    Liste.Colonnes = {Nom(C::ColCoursMatiere)};

    AppliquerColonnesListeCours(Contexte, TL::ListeAffichageCours, false);

    EXPECT_TRUE(Catalogue.Trouver(TL::ListeAffichageCours, Nom(C::ColCoursMatiere))->Attributs.Contient(A::ColAutorise));
    EXPECT_FALSE(Catalogue.Trouver(TL::ListeAffichageCours, Nom(C::ColCoursSalle))->Attributs.Contient(A::ColAutorise));
    // Another list kind is left alone.
    EXPECT_TRUE(Catalogue.Trouver(TL::ListeImpressionCours, Nom(C::ColCoursSalle))->Attributs.Contient(A::ColAutorise));
    ASSERT_EQ(Liste.Definies.size(), 1u);
    const TListeFactice::Definition d = Liste.Definies.at(Nom(C::ColCoursMatiere));
    EXPECT_EQ(d.Largeur, 80u);
    EXPECT_EQ(d.Rang, 3u);
    EXPECT_TRUE(d.Autorisee && d.Visible && d.Editable);
    // Hidden during the work, shown again after.
    EXPECT_EQ(Liste.Visibilites, (std::vector<bool>{false, true}));

    // Sort only: the catalogue is not touched.
    Catalogue.Trouver(TL::ListeAffichageCours, Nom(C::ColCoursSalle))->Attributs.Inclure(A::ColAutorise);
    // The list still has no room column, so a full pass would take the authorisation just restored
    // away again.
    AppliquerColonnesListeCours(Contexte, TL::ListeAffichageCours, true);
    EXPECT_TRUE(Catalogue.Trouver(TL::ListeAffichageCours, Nom(C::ColCoursSalle))->Attributs.Contient(A::ColAutorise));
}

// Without the right, the teacher column loses its authorisation even though the list has it, and
// in the print list too, although the call names only the display list. The subject column shows
// that the loss does not spread to others.
TEST_F(ColonnesListeCoursEssai, SansLeDroitDeConsulterLesEnseignants)
{
    for (TL l : {TL::ListeAffichageCours, TL::ListeImpressionCours})
        Catalogue.Ajouter(l, C::ColCoursProf, {A::ColAutorise, A::ColVisible});
    Catalogue.Ajouter(TL::ListeAffichageCours, C::ColCoursMatiere, {A::ColAutorise, A::ColVisible});
    Liste.Colonnes = {Nom(C::ColCoursProf), Nom(C::ColCoursMatiere)};
    Contexte.DroitEnseignantsConsult = false;
    AppliquerColonnesListeCours(Contexte, TL::ListeAffichageCours, false);
    for (TL l : {TL::ListeAffichageCours, TL::ListeImpressionCours})
        EXPECT_FALSE(Catalogue.Trouver(l, Nom(C::ColCoursProf))->Attributs.Contient(A::ColAutorise));
    EXPECT_TRUE(Catalogue.Trouver(TL::ListeAffichageCours, Nom(C::ColCoursMatiere))->Attributs.Contient(A::ColAutorise));
}

// The visible attribute alone decides: ColCoursCursus counts without being authorised,
// ColCoursSalle is authorised but does not count, and ColCoursDuree is visible only in another
// kind of list.
TEST_F(ColonnesListeCoursEssai, LesColonnesVisiblesDUnGenreDeListe)
{
    Catalogue.Ajouter(TL::ListeAffichageCours, C::ColCoursMatiere, {A::ColAutorise, A::ColVisible});
    Catalogue.Ajouter(TL::ListeAffichageCours, C::ColCoursCursus, {A::ColVisible});
    Catalogue.Ajouter(TL::ListeAffichageCours, C::ColCoursSalle, {A::ColAutorise});
    Catalogue.Ajouter(TL::ListeImpressionCours, C::ColCoursDuree, {A::ColVisible});
    const TypeEnsembleColonnesCours v = ColonnesCoursVisibles(Catalogue, TL::ListeAffichageCours);
    for (int32_t i = 0; i < TColonnesCours::Nombre; ++i) {
        const C c = C(i);
        EXPECT_EQ(v.Contient(c), c == C::ColCoursMatiere || c == C::ColCoursCursus) << i;
    }
    static_assert(sizeof(TypeEnsembleColonnesCours) == 5);
}

} // namespace
} // namespace orv
