// The students' export over bases built in the test: the first two parents in the order of the
// tie table, the empty blocks of a student without parent, one family per line, the provinces of
// the Italian version only, and the students of the dialog and of a scheduled run.

#include "exchange/genres/eleves/ExportEleve.h"

#include "domain/eleves/Eleve.h"
#include "exchange/genres/eleves/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/recherche/RechercheFamilles.h"
#include "exchange/ov/testing/BasePersonnesImportEssai.h"
#include "runtime/application/ApplicationOV.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"
#include "timetable/tables/Responsable.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

// A target that keeps each tuple as its texts joined by ";", with the timetable's options.
class TCibleElevesEssai : public TCibleExport
{
public:
    // The tree is built on the same Options object that ExporterTuple walks it with, so a case has
    // to set its options before LancerExport.
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override { ACorrespondance.InitialiserArbre(Options); }
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override
    {
        QStringList textes;
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        ACorrespondance.InitialiserParcoursArbre();
        while (ACorrespondance.GetNextDonneeExport(Options, champ, valeur)) {
            textes << valeur.toString();
            // Emptied between two columns, so that a column for which nothing is set would give an
            // empty text and not repeat the value before it.
            valeur = QVariant();
        }
        Lignes << textes.join(QLatin1Char(';'));
    }
    TOptionsFormatImportExport* GetOptionsFormat() const override { return &Options; }

    // Mutable because GetOptionsFormat is const and yet hands out a pointer through which the
    // options can be changed.
    mutable TOptionsFormatExportOV Options;
    QStringList Lignes;
};

// One row of the table: Base fills an empty base, Champs gives the columns in the order they are
// written, and Attendu holds the lines expected, columns joined by ";".
struct TCasExport
{
    const char* Nom;
    std::function<void(test::TBasePersonnesImportEssai&)> Base;
    QStringList Champs;
    bool UneFamilleParLigne;
    bool Automatique;
    QStringList Attendu;
};

// The country version is shared by the whole process, so it is set to France before each test and
// put back after it; otherwise the Italian pass of the last test could reach a later one.
class ExportEleve : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_exchange_genres_eleves();
        DefinirVersionPaysCourante(uint8_t(TypePaysDistribution::FRANCE));
    }
    void TearDown() override { DefinirVersionPaysCourante(uint8_t(TypePaysDistribution::FRANCE)); }
};

// The student's place in a new sub-family of the family of that name.
void Famille(test::TBasePersonnesImportEssai& P, uint32_t AEleve, const QString& AFamille, const QString& ASousFamille)
{
    // The family comes first because the sub-family is looked up under its number, and the
    // student's relation needs both. A failing ASSERT leaves this helper only; the calling case
    // goes on.
    const TContexteRechercheImport c = P.B.Contexte();
    const TypeReponseRecherche f = TrouverOuCreerFamille(c, AFamille, TypeGenreFamilles::GF_Eleves);
    const TypeReponseRecherche s = TrouverOuCreerSousFamille(c, ASousFamille, f.Numero, TypeGenreFamilles::GF_Eleves);
    ASSERT_NE(s.Numero, 0u);
    ASSERT_NE(TrouverOuCreerRelationFamille(c, f.Numero, s.Numero, AEleve, TypeGenreFamilles::GF_Eleves).Numero, 0u);
}

TEST_F(ExportEleve, LignesEcrites)
{
    const QStringList parents{"NUMERO", "NOM", "R1_Nom", "R1_Prenom", "R2_Nom", "R2_SMS", "R2_Courrier"};
    const std::vector<TCasExport> cas{
        {"trois parents : les deux premiers dans l'ordre des liens par étudiant et parent",
         [](test::TBasePersonnesImportEssai& P) {
             // The parents are created as a, b, c but tied as c, a, b with levels 1, 3, 2. The
             // line expected has Aubert then Blanc, so neither the level nor the order of tying
             // decides: Colin, tied first and at level 1, is the one left out.
             const uint32_t e = P.Eleve(u"Martin"_qs, u"Léa"_qs);
             const uint32_t a = P.Parent(u"Aubert"_qs, u"Anne"_qs);
             const uint32_t b = P.Parent(u"Blanc"_qs, u"Bruno"_qs);
             const uint32_t c = P.Parent(u"Colin"_qs, u"Cécile"_qs);
             // Only the SMS flag of Blanc is raised, which gives "O" for R2_SMS while R2_Courrier
             // stays "N".
             TypeResponsable r = P.B.Base->XiResponsable()->Get(b);
             r.SMSAutorise = true;
             P.B.Base->XiResponsable()->ModifierCS(b, r);
             // The levels in another order than the parents'.
             P.Lien(e, c, 1);
             P.Lien(e, a, 3);
             P.Lien(e, b, 2);
         },
         parents, false, false, {"1;Martin;Aubert;Anne;Blanc;O;N"}},
        {"sans parent : blocs vides, indicateurs faux",
         [](test::TBasePersonnesImportEssai& P) { P.Eleve(u"Martin"_qs, u"Léa"_qs); },
         parents, false, false, {"1;Martin;;;;N;N"}},
        {"une famille par ligne : trois familles, puis aucune",
         [](test::TBasePersonnesImportEssai& P) {
             // Created as Niveau, Filière, Internat and expected as Filière, Internat, Niveau: the
             // families come out by name. The suffix counts the lines of one student, and Petit,
             // who has no family, still gets "2.001" with an empty column.
             const uint32_t e = P.Eleve(u"Martin"_qs, u"Léa"_qs);
             Famille(P, e, u"Niveau"_qs, u"Seconde"_qs);
             Famille(P, e, u"Filière"_qs, u"Générale"_qs);
             Famille(P, e, u"Internat"_qs, u"Interne"_qs);
             P.Eleve(u"Petit"_qs, u"Jean"_qs);
         },
         {"NUMERO", "NOM", "FAMILLE"}, true, false,
         {"1.001;Martin;<Filière>Générale", "1.002;Martin;<Internat>Interne", "1.003;Martin;<Niveau>Seconde",
          "2.001;Petit;"}},
        {"le dialogue : les étudiants visibles et extraits, par nom",
         [](test::TBasePersonnesImportEssai& P) {
             // Caché is created with false as last argument and must not appear. The numbers
             // follow the lines written, so Petit is 2 although he was created first.
             P.Eleve(u"Petit"_qs, u"Jean"_qs);
             P.Eleve(u"Caché"_qs, u"Paul"_qs, TDateTime(), false);
             P.Eleve(u"Aubert"_qs, u"Anne"_qs);
         },
         {"NUMERO", "NOM"}, false, false, {"1;Aubert", "2;Petit"}},
        {"automatique : chaque étudiant, dans l'ordre de création",
         [](test::TBasePersonnesImportEssai& P) {
             // The same three students as in the dialog case; here the flag that hid Caché has no
             // effect and no sorting takes place.
             P.Eleve(u"Petit"_qs, u"Jean"_qs);
             P.Eleve(u"Caché"_qs, u"Paul"_qs, TDateTime(), false);
             P.Eleve(u"Aubert"_qs, u"Anne"_qs);
         },
         {"NUMERO", "NOM"}, false, true, {"1;Petit", "2;Caché", "3;Aubert"}},
    };
    for (const TCasExport& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A fresh base and a fresh exporter for each case, so that no student or option passes
        // from one row to the next.
        test::TBasePersonnesImportEssai P;
        c.Base(P);
        Possede<TExportEleve> exp = Creer<TExportEleve>();
        exp->SetXiBase(P.B.Base);
        exp->SetSurExportAutomatique(c.Automatique);
        // With -1 the number of tuples does not cut the run: the cases of three and four lines
        // come out whole.
        exp->SetNombreTuple(-1);
        TCibleElevesEssai cible;
        if (c.UneFamilleParLigne)
            cible.Options.SetOptionListe(TypeFormatExportListe::tfelUneParLigne);
        TCorrespondanceExport correspondance(QStringLiteral("Etudiants"));
        // The columns are the exporter's own field objects, found by name, so the correspondence
        // has to be filled from the same exporter that is launched.
        for (const QString& nom : c.Champs)
            correspondance.AjouterChampAExporter(exp->GetChampParPath(nom));
        exp->LancerExport(cible, correspondance, nullptr, nullptr);
        // Joined into one text, so that a missing line, a line too many or a wrong order fails in
        // one comparison that shows both sides.
        EXPECT_EQ(cible.Lignes.join(QLatin1Char('\n')).toStdString(), c.Attendu.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(ExportEleve, LesProvincesSeulementDansLaVersionItalienne)
{
    for (const auto pays : {TypePaysDistribution::FRANCE, TypePaysDistribution::ITALIE}) {
        SCOPED_TRACE(int(pays));
        // Set before the exporter is created, since the fields are declared according to the
        // country at that time; a later change would not add or remove them.
        DefinirVersionPaysCourante(uint8_t(pays));
        Possede<TExportEleve> exp = Creer<TExportEleve>();
        for (const char* nom : {"PROVINCE", "R1_Province", "R2_Province"})
            EXPECT_EQ(exp->ChercherChampParNomRef(QString::fromLatin1(nom)) != nullptr,
                      pays == TypePaysDistribution::ITALIE)
                << nom;
    }
}

} // namespace
} // namespace orv
