// The rooms' import over bases built in the test, with the real room, site and family services:
// which room a line names, its group written in front of its name, its site, its long label and
// what the report counts.

#include "exchange/genres/salles/ImportSalle.h"

#include "domain/etablissements/LibelleSalle.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/salles/Module.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/RechercheSalles.h"
#include "exchange/ov/recherche/ReferencesSimples.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/requetes/RequetesSalles.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace orv {
namespace {

using G = TypeGenreRessource;

// An import's outcome comes from three places: the value LancerImport returns, the codes and
// messages the error handler collected, and the counters the import object keeps for each kind of
// entity.
struct TResultatImportSalles
{
    int32_t Lues = 0;
    std::vector<TypeCodeValidationImportExport> Codes;
    // The messages the kind handed with its refusals.
    QStringList Messages;
    int32_t Creations = 0;
    int32_t Modifications = 0;
    int32_t Groupes = 0;
    int32_t Sites = 0;
};

// Reads one counter of the report entity filed under ACle. An entity the import holds no report
// for comes back null and counts as 0, so a case can expect 0 groups without any group having been
// touched.
int32_t Compte(const TImportSalle& AImport, const QString& ACle, bool ACreations)
{
    const TEntitePourRapport* e = AImport.EntiteRapport(ACle);
    return e == nullptr ? 0 : ACreations ? e->NbCreation() : e->NbModification();
}

// Runs one whole import over the test base, with fresh import, source and report objects, so
// counters start anew at each call while the base keeps what earlier calls wrote. SetUtilisateurs
// is not called, which is why no owner named in "PROPRIO" can be found here.
TResultatImportSalles Importer(test::TBaseImportOVEssai& B, const QStringList& AColonnes,
                               const std::vector<QStringList>& ALignes)
{
    Possede<TImportSalle> imp = Creer<TImportSalle>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    TCorrespondanceImport correspondance(true);
    // Each column is tied to the field whose reference name it bears, so cases write "ID_EXT" or
    // "CAPACITE" and not the headers "UID" or "CAPA" used in files.
    for (const QString& colonne : AColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(AColonnes, ALignes);
    test::TRapportErreursEssai rapport;
    TResultatImportSalles r;
    r.Lues = imp->LancerImport(source, correspondance, rapport.Handler());
    r.Codes = rapport.Codes();
    // Only refusals made by the rooms' kind give a message. A line stopped earlier by the
    // mandatory keys still shows in Codes but leaves Messages empty.
    for (const test::TReportImportExportEssai& report : rapport.Reports)
        if (report.Code == CodeImportSalleRefusee)
            r.Messages << report.Message;
    r.Creations = Compte(*imp, cles_rapport::Salle, true);
    r.Modifications = Compte(*imp, cles_rapport::Salle, false);
    r.Groupes = Compte(*imp, cles_rapport::GroupeSalle, true);
    r.Sites = Compte(*imp, cles_rapport::Site, true);
    return r;
}

// The rooms of the base, "name code capacity rooms uid [site] [<group>]", in name order.
QStringList SallesDeLaBase(test::TBaseImportOVEssai& B)
{
    TXiRessource* table = B.Base->XiRessource();
    TypeRessource masque;
    masque.Genre = G::Salle;
    std::vector<uint32_t> numeros = table->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1);
    // The index can hand back numbers of empty articles; they are dropped before Get, or they
    // would show up as blank rooms in the expected lists.
    std::erase_if(numeros, [table](uint32_t n) { return table->EstUnNumeroArticleVide(n); });
    QStringList salles;
    for (const uint32_t n : numeros) {
        const TypeRessource r = table->Get(n);
        // An empty code or UID leaves extra blanks, which simplified() removes at the end: B12
        // with neither gives "B12 25 1". Expected texts therefore have no placeholder for a
        // missing part.
        QString texte = QStringLiteral("%1 %2 %3 %4 %5").arg(r.Nom, r.Code).arg(r.EffectifSaisi).arg(r.NombreSalles).arg(r.Identifiant);
        if (r.NumeroSite != 0)
            texte += u" @"_qs + B.Base->XiSite()->Get(r.NumeroSite).Nom;
        // Group number 0 means the room belongs to no group. The group is itself a row of the
        // table and has no group of its own, hence "Labs 30 2" beside "L101 30 1 <Labs>".
        if (const uint32_t g = B.Base->RequetesSalles()->NumeroGroupeDeSalles(n); g != 0)
            texte += u" <"_qs + table->Get(g).Nom + u">"_qs;
        salles << texte.simplified();
    }
    return salles;
}

// Prepares a room through the same look-up service, then sets its capacity. The default of 25
// differs from the 30 a newly created room shows, so an expected "25" proves that the import kept
// the existing record.
uint32_t Salle(test::TBaseImportOVEssai& B, const QString& ANom, uint32_t ACapacite = 25)
{
    TypeRessource r;
    const uint32_t n = TrouverOuCreerSalle(B.Contexte(), ANom, QString()).Numero;
    // The stored record is read back before the change because ModifierCS is given a whole record:
    // writing a blank one with only the capacity set would lose the name.
    r = B.Base->XiRessource()->Get(n);
    r.EffectifSaisi = ACapacite;
    B.Base->XiRessource()->ModifierCS(n, r);
    return n;
}

class ImportSalle : public ::testing::Test
{
protected:
    // Runs before each test, but the module's own flag makes each call after the first return at
    // once.
    void SetUp() override { InitialiserModule_exchange_genres_salles(); }
};

// One row of the table test: a base to prepare, the source to import, then the expected counters
// and rooms. Base may be null, for a base left as built. Salles must follow the format and name
// order of SallesDeLaBase.
struct TCasImportSalle
{
    const char* Nom;
    std::function<void(test::TBaseImportOVEssai&)> Base;
    QStringList Colonnes;
    std::vector<QStringList> Lignes;
    int32_t Creations;
    int32_t Modifications;
    int32_t Groupes;
    // Lines refused (whatever the code: a line without key is refused by the mandatory keys,
    // before the kind sees it).
    int32_t Refus;
    QStringList Salles;
};

TEST_F(ImportSalle, UneLigneSurLaBase)
{
    const auto sitesActifs = [](test::TBaseImportOVEssai& B) {
        B.Base->ParametresSite()->FActivation = TypeGenreActivation::ToutMoment;
    };
    const std::vector<TCasImportSalle> cas{
        {"une salle dans un groupe absent : la salle, le groupe de 2 salles et le lien créés",
         nullptr,
         {"NOM"},
         {{"<Labs>L101"}},
         1, 0, 1, 0,
         {u"L101 30 1 <Labs>"_qs, u"Labs 30 2"_qs}},
        {"la même ligne deux fois : la seconde ne change ni ne compte rien",
         nullptr,
         {"NOM", "CAPACITE"},
         {{"<Labs>L101", "30"}, {"<Labs>L101", "30"}},
         1, 0, 1, 0,
         {u"L101 30 1 <Labs>"_qs, u"Labs 30 2"_qs}},
        {"une salle existante dont la capacité change : modifiée",
         [](test::TBaseImportOVEssai& B) { Salle(B, u"B12"_qs); },
         {"NOM", "CAPACITE"},
         {{"B12", "40"}},
         0, 1, 0, 0,
         {u"B12 40 1"_qs}},
        {"un UID donné à une salle qui n'en a pas : modifiée",
         [](test::TBaseImportOVEssai& B) { Salle(B, u"B12"_qs); },
         {"NOM", "ID_EXT"},
         {{"B12", "uid-12"}},
         0, 1, 0, 0,
         {u"B12 25 1 uid-12"_qs}},
        {"ni UID ni nom : refusée",
         [](test::TBaseImportOVEssai& B) { Salle(B, u"B12"_qs); },
         {"NOM", "CAPACITE"},
         {{"", "40"}},
         0, 0, 0, 1,
         {u"B12 25 1"_qs}},
        {"un UID d'une salle dont le nom diffère aussi : refusée, rien ne change",
         [](test::TBaseImportOVEssai& B) {
             // The line's UID finds this room, but both its name "C40" and its code "c40" differ
             // from B12 and b12. The line is refused before capacity 90 is written, so the room
             // keeps 25.
             const uint32_t n = Salle(B, u"B12"_qs);
             TypeRessource r = B.Base->XiRessource()->Get(n);
             r.Identifiant = u"uid-12"_qs;
             r.Code = u"b12"_qs;
             B.Base->XiRessource()->ModifierCS(n, r);
         },
         {"ID_EXT", "NOM", "CODE", "CAPACITE"},
         {{"uid-12", "C40", "c40", "90"}},
         0, 0, 0, 1,
         {u"B12 b12 25 1 uid-12"_qs}},
        {"le service refuse le nom d'une autre salle : ligne refusée, le nouvel UID déjà enregistré reste",
         [](test::TBaseImportOVEssai& B) {
             // Both rooms get code "x", so the line differs from the room found by u1 in its name
             // only and passes the check that refused the case above. Renaming B12 to C40 then
             // collides with the other room's name and code. The UID was stored before that step,
             // hence u2 in the expected row.
             const uint32_t n = Salle(B, u"B12"_qs);
             TypeRessource r = B.Base->XiRessource()->Get(n);
             r.Identifiant = u"u1"_qs;
             r.Code = u"x"_qs;
             B.Base->XiRessource()->ModifierCS(n, r);
             const uint32_t m = Salle(B, u"C40"_qs);
             r = B.Base->XiRessource()->Get(m);
             r.Code = u"x"_qs;
             B.Base->XiRessource()->ModifierCS(m, r);
         },
         {"ID_EXT", "NEW_ID", "NOM", "CODE"},
         {{"u1", "u2", "C40", "x"}},
         0, 0, 0, 1,
         {u"B12 x 25 1 u2"_qs, u"C40 x 25 1"_qs}},
        {"sites actifs : le site d'une salle seule créé et posé",
         [&](test::TBaseImportOVEssai& B) {
             sitesActifs(B);
             Salle(B, u"B12"_qs);
         },
         {"NOM", "SITE"},
         {{"B12", "Annexe"}},
         0, 1, 0, 0,
         {u"B12 25 1 @Annexe"_qs}},
        {"sites actifs : une salle d'un groupe garde son site",
         [&](test::TBaseImportOVEssai& B) {
             sitesActifs(B);
             // The room joins its group before the import, so "Annexe" must be neither set on it
             // nor counted as a modification, even with sites on.
             const uint32_t n = Salle(B, u"L101"_qs);
             (void)RattacherSalleAGroupeDeSalles(B.Contexte(), n, u"Labs"_qs, QString());
         },
         {"NOM", "SITE"},
         {{"L101", "Annexe"}},
         0, 0, 0, 0,
         {u"L101 25 1 <Labs>"_qs, u"Labs 30 2"_qs}},
        {"sites inactifs : la colonne SITE n'est pas lue",
         [](test::TBaseImportOVEssai& B) { Salle(B, u"B12"_qs); },
         {"NOM", "SITE"},
         {{"B12", "Annexe"}},
         0, 0, 0, 0,
         {u"B12 25 1"_qs}},
        {"un propriétaire qu'aucun utilisateur ne porte : rien ne change",
         [](test::TBaseImportOVEssai& B) { Salle(B, u"B12"_qs); },
         {"NOM", "PROPRIO"},
         {{"B12", "Personne"}},
         0, 0, 0, 0,
         {u"B12 25 1"_qs}},
    };
    for (const TCasImportSalle& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        // Calling an empty std::function would throw, so cases with a null Base skip the
        // preparation.
        if (c.Base)
            c.Base(B);
        const TResultatImportSalles r = Importer(B, c.Colonnes, c.Lignes);
        // Only the presence of a refusal is compared, not its code, as the code depends on which
        // check stopped the line.
        EXPECT_EQ(!r.Codes.empty(), c.Refus != 0) << r.Codes.size();
        // Refused lines are left out of the returned count: two accepted lines give 2, one refused
        // line gives 1 - 1 = 0.
        EXPECT_EQ(r.Lues, int32_t(c.Lignes.size()) - c.Refus);
        EXPECT_EQ(r.Creations, c.Creations);
        EXPECT_EQ(r.Modifications, c.Modifications);
        EXPECT_EQ(r.Groupes, c.Groupes);
        EXPECT_EQ(SallesDeLaBase(B), c.Salles);
    }
}

TEST_F(ImportSalle, UnLibelleLongSeulEstEnregistreSansCompterDeModification)
{
    test::TBaseImportOVEssai B;
    const uint32_t n = Salle(B, u"B12"_qs);
    const TResultatImportSalles r = Importer(B, {u"NOM"_qs, u"LIBLONG"_qs}, {{u"B12"_qs, u"Salle de chimie"_qs}});
    // Without this check a refused line would also show 0 modifications and pass for an uncounted
    // one.
    EXPECT_TRUE(r.Codes.empty());
    EXPECT_EQ(r.Modifications, 0);
    EXPECT_EQ(B.Base->XiLibelleSalle()->NomCompletDeSalleNumero(n), u"Salle de chimie"_qs);
}

TEST_F(ImportSalle, UneSalleCreeeRecoitUnLibelleLongVide)
{
    test::TBaseImportOVEssai B;
    const TResultatImportSalles r = Importer(B, {u"NOM"_qs}, {{u"B12"_qs}});
    // The test must stop here if nothing was created, because the look-up below would create B12
    // itself and hide the failure.
    ASSERT_EQ(r.Creations, 1);
    const uint32_t n = TrouverOuCreerSalle(B.Contexte(), u"B12"_qs, QString()).Numero;
    // Article number 0 means no label record. The source has no "LIBLONG" column, so the record
    // found comes from the creation alone.
    EXPECT_NE(B.Base->XiLibelleSalle()->NumeroArticleDeSalleNumero(n), 0u);
}

// A line the room service refuses tells the report the service's reason after the kind's words.
TEST_F(ImportSalle, UneLigneRefuseeDitLaRaisonDuService)
{
    test::TBaseImportOVEssai B;
    for (const auto& [nom, uid] : {std::pair{u"B12"_qs, u"u1"_qs}, std::pair{u"C40"_qs, u"u2"_qs}}) {
        const uint32_t n = Salle(B, nom);
        TypeRessource r = B.Base->XiRessource()->Get(n);
        r.Identifiant = uid;
        r.Code = u"x"_qs;
        B.Base->XiRessource()->ModifierCS(n, r);
    }
    // The name and code of the other room.
    const TResultatImportSalles r = Importer(B, {u"ID_EXT"_qs, u"NOM"_qs, u"CODE"_qs}, {{u"u1"_qs, u"C40"_qs, u"x"_qs}});
    // Comparing the whole list also checks that the line was refused once only. The text is the
    // kind's sentence with its %1 replaced by the service's reason.
    EXPECT_EQ(r.Messages, QStringList{u"La salle n'a pas pu être modifiée : Cet article existe déjà"_qs});
}

} // namespace
} // namespace orv
