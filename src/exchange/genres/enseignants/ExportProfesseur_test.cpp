// The teachers' export over bases built in the test: the lines written (none without a teacher,
// one per family with families one per line, the occupancy texts of the program's formatter and
// the quotas), and the fields offered by the country version and the apprenticeship-centre option
// of the base handed in (a second base beside the current one).

#include "exchange/genres/enseignants/ExportProfesseur.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/EnveloppesPersonnes.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/enseignants/ImportProfesseur.h"
#include "exchange/genres/enseignants/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/recherche/RechercheFamilles.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/recherche/ReferencesSimples.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/testing/ExportEnListeEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "platform/rtl/DateTime.h"
#include "rules/ressources/ControleCFA.h"
#include "runtime/application/ApplicationOV.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

using TG = TypeGenreRessource;

// A target that keeps each tuple as its texts joined by ";", with the timetable's options.
class TCibleProfesseursEssai : public TCibleExport
{
public:
    // The tree must be built from the same Options that ExporterTuple later walks with, so a test
    // sets the options on the target before it calls LancerExport.
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override { ACorrespondance.InitialiserArbre(Options); }
    // Flattens the correspondence into one text: the walk is restarted for each tuple, then the
    // values are taken one after the other until GetNextDonneeExport returns false.
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override
    {
        QStringList textes;
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        ACorrespondance.InitialiserParcoursArbre();
        while (ACorrespondance.GetNextDonneeExport(Options, champ, valeur)) {
            textes << valeur.toString();
            // Cleared between two fields, so that a field leaving the variant untouched gives an
            // empty text and not the value of the column before it.
            valeur = QVariant();
        }
        // An empty last value keeps its separator, which is why a teacher without a family is
        // expected as "2.001;Petit;" and not "2.001;Petit".
        Lignes << textes.join(QLatin1Char(';'));
    }
    TOptionsFormatImportExport* GetOptionsFormat() const override { return &Options; }

    // Mutable because the const GetOptionsFormat hands out a non-const pointer to it. Tests change
    // it directly before the run, for instance to write durations in decimals.
    mutable TOptionsFormatExportOV Options;
    QStringList Lignes;
};

// Puts each test in the same starting state: the module initialised and the French version
// current. The country version is global, so a test that changes it would otherwise affect the
// next one.
class ExportProfesseur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_exchange_genres_enseignants();
        DefinirVersionPaysCourante(uint8_t(TypePaysDistribution::FRANCE));
    }
    // Needed after ChampsSelonLaVersionEtLOptionCFA, whose last turn leaves the Italian version
    // current.
    void TearDown() override { DefinirVersionPaysCourante(uint8_t(TypePaysDistribution::FRANCE)); }
};

// Creates a teacher and returns its number. The rate of 90 is the one the occupancy case finds
// again in "90/1", and the stored T1 of 35000 is chosen to differ from the 10000 of the actualised
// test.
uint32_t Professeur(test::TBaseImportOVEssai& B, const QString& ANom, const QString& APrenom)
{
    const uint32_t p = B.Vide.Ressource(TG::Professeur, ANom);
    // A local record: the changes below reach the base only through ModifierCS.
    TypeRessource r = B.Base->XiRessource()->Get(p);
    r.Prenom = APrenom;
    r.TauxOccupation1 = 90;
    r.QuotiteT1 = 35000;
    B.Base->XiRessource()->ModifierCS(p, r);
    return p;
}

// The teacher's place in a new sub-family of the family of that name.
void Famille(test::TBaseImportOVEssai& B, uint32_t AProfesseur, const QString& AFamille, const QString& ASousFamille)
{
    const TContexteRechercheImport c = B.Contexte();
    // Found or created, so calling this twice with the same family name adds to that family. The
    // sub-family is then searched under the family's number, and the relation needs both numbers.
    const TypeReponseRecherche f = TrouverOuCreerFamille(c, AFamille, TypeGenreFamilles::GF_Professeurs);
    const TypeReponseRecherche s = TrouverOuCreerSousFamille(c, ASousFamille, f.Numero, TypeGenreFamilles::GF_Professeurs);
    // ASSERT_NE leaves only this helper, not the calling test, which goes on and fails later on
    // its own expectations. It also requires the helper to return void.
    ASSERT_NE(s.Numero, 0u);
    ASSERT_NE(TrouverOuCreerRelationFamille(c, f.Numero, s.Numero, AProfesseur, TypeGenreFamilles::GF_Professeurs).Numero,
              0u);
}

// The lines of an export of the extracted teachers' name and T1, durations in decimals.
QStringList LignesNomEtT1(TExportProfesseur& AExport)
{
    AExport.SetNombreTuple(-1);
    TCibleProfesseursEssai cible;
    cible.Options.SetDureeEnDecimal(true);
    TCorrespondanceExport correspondance(QStringLiteral("Enseignant"));
    // T1 exists only once a base with the apprenticeship-centre option has been handed in, so
    // callers must call SetXiBase before coming here. The order of the names is the order of the
    // columns: name first, T1 second.
    for (const char* nom : {"NOM", "T1"})
        correspondance.AjouterChampAExporter(AExport.GetChampParPath(QString::fromLatin1(nom)));
    AExport.LancerExport(cible, correspondance, nullptr, nullptr);
    return cible.Lignes;
}

// One row of the table below: how to fill the base, which fields to write, and the exact lines
// expected.
struct TCasExport
{
    const char* Nom;
    // Fills the fresh base it receives and returns the numbers to hand to SetProfesseursExtraits,
    // in that order.
    std::function<std::vector<uint32_t>(test::TBaseImportOVEssai&)> Base;
    QStringList Champs;
    bool UneFamilleParLigne;
    QStringList Attendu;
};

// Runs each case through a whole export, from an empty base to the written lines, with a new base,
// a new exporter and a new target, so that numbering and options never carry over from one case to
// the next.
TEST_F(ExportProfesseur, LignesEcrites)
{
    const std::vector<TCasExport> cas{
        {"aucun enseignant : aucune ligne", [](test::TBaseImportOVEssai&) { return std::vector<uint32_t>{}; },
         {"NUMERO", "NOM"}, false, {}},
        {"une famille par ligne : trois familles, puis aucune",
         [](test::TBaseImportOVEssai& B) {
             // The families are added as Pôle, Contrat, Site but expected as Contrat, Pôle, Site:
             // the lines follow the names, not the order of creation. The part after the point
             // counts the teacher's families and starts again at 001 for Petit, who still gets one
             // line although he has none.
             const uint32_t m = Professeur(B, u"Martin"_qs, u"Paul"_qs);
             Famille(B, m, u"Pôle"_qs, u"Sciences"_qs);
             Famille(B, m, u"Contrat"_qs, u"Titulaire"_qs);
             Famille(B, m, u"Site"_qs, u"Nord"_qs);
             return std::vector<uint32_t>{m, Professeur(B, u"Petit"_qs, u"Jean"_qs)};
         },
         {"NUMERO", "NOM", "FAMILLES"}, true,
         {"1.001;Martin;<Contrat>Titulaire", "1.002;Martin;<Pôle>Sciences", "1.003;Martin;<Site>Nord", "2.001;Petit;"}},
        {"les enseignants de la liste, dans son ordre ; les autres ressources écartées",
         [](test::TBaseImportOVEssai& B) {
             // Martin is created and listed before Aubert, so an export that sorted by name would
             // fail here. The room stands between them and must use up no number: Aubert is 2, not
             // 3.
             const uint32_t m = Professeur(B, u"Martin"_qs, u"Paul"_qs);
             const uint32_t a = Professeur(B, u"Aubert"_qs, u"Anne"_qs);
             return std::vector<uint32_t>{m, B.Vide.Ressource(TG::Salle, u"101"_qs), a};
         },
         {"NUMERO", "NOM", "PRENOM"}, false, {"1;Martin;Paul", "2;Aubert;Anne"}},
        {"l'occupation : le taux de référence de l'enseignant remis au formateur, par genre",
         [](test::TBaseImportOVEssai& B) { return std::vector<uint32_t>{Professeur(B, u"Martin"_qs, u"Paul"_qs)}; },
         {"NOM", "AN_TAUX", "AN_DUREE", "AN_VOL"}, false, {"Martin;90/1;90/2;90/0"}},
    };
    for (const TCasExport& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        const std::vector<uint32_t> liste = c.Base(B);
        Possede<TExportProfesseur> exp = Creer<TExportProfesseur>();
        exp->SetXiBase(B.Base);
        exp->SetProfesseursExtraits(liste);
        // Stands in for the program's formatter and gives back what it was called with, as
        // rate/kind. "90/1;90/2;90/0" therefore shows that AN_TAUX asks for kind 1, AN_DUREE for 2
        // and AN_VOL for 0, each with the teacher's own rate.
        exp->SetFormateurOccupation([](uint32_t, int32_t ATaux, const TypeDomaine&, TypeAffichageOccupation AGenre, bool) {
            return QStringLiteral("%1/%2").arg(ATaux).arg(int(AGenre));
        });
        exp->SetNombreTuple(-1);
        TCibleProfesseursEssai cible;
        if (c.UneFamilleParLigne)
            cible.Options.SetOptionListe(TypeFormatExportListe::tfelUneParLigne);
        TCorrespondanceExport correspondance(QStringLiteral("Enseignant"));
        for (const QString& nom : c.Champs)
            correspondance.AjouterChampAExporter(exp->GetChampParPath(nom));
        exp->LancerExport(cible, correspondance, nullptr, nullptr);
        // Compared as one text, so a failure shows all the lines at once. For the case without a
        // teacher both sides are empty.
        EXPECT_EQ(cible.Lignes.join(QLatin1Char('\n')).toStdString(), c.Attendu.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(ExportProfesseur, LesQuotitesActualiseesAvecLOptionCFA)
{
    test::TBaseImportOVEssai B;
    // Set before SetXiBase, because the T1 field is declared when the base is handed in; set
    // afterwards, the lookup of "T1" would come too late.
    B.Base->ParametresConfiguration()->FActivationCFA = true;
    const uint32_t martin = Professeur(B, u"Martin"_qs, u"Paul"_qs);
    const uint32_t aubert = Professeur(B, u"Aubert"_qs, u"Anne"_qs);
    Possede<TExportProfesseur> exp = Creer<TExportProfesseur>();
    exp->SetXiBase(B.Base);
    exp->SetProfesseursExtraits({martin, aubert});
    // T1 is overwritten for both teachers but true is returned only for Martin. The exporter must
    // go by the result and ignore the 10000 left behind for Aubert, whose stored value is 35000.
    exp->SetQuotitesActualisees([martin](uint32_t AProf, int32_t& T1, int32_t&, int32_t&) {
        T1 = 10000;
        return AProf == martin;
    });
    const QStringList lignes = LignesNomEtT1(*exp);
    ASSERT_EQ(lignes.size(), 2);
    // Section 1 onwards drops the name, which differs anyway, and leaves only the T1 text to
    // compare.
    EXPECT_NE(lignes[0].section(QLatin1Char(';'), 1), lignes[1].section(QLatin1Char(';'), 1))
        << "the actualised T1 of the one the follow-up computes, the stored one of the other";
    B.Base->ParametresConfiguration()->FActivationCFA = false;
}

// The follow-up's figures of the teacher it computes, each in its column: annual totals as
// they stand, HSS and A2 over the whole year, the realised ones over the realised weeks, the
// remaining ones by the user's kind, the period ones over the displayed weeks; a teacher the
// follow-up does not compute gets zero durations, not his neighbour's figures.
TEST_F(ExportProfesseur, LesChiffresCalculesDuSuiviCFA)
{
    test::TBaseImportOVEssai B;
    B.Base->ParametresConfiguration()->FActivationCFA = true;
    const uint32_t martin = Professeur(B, u"Martin"_qs, u"Paul"_qs);
    const uint32_t aubert = Professeur(B, u"Aubert"_qs, u"Anne"_qs);
    Possede<TExportProfesseur> exp = Creer<TExportProfesseur>();
    exp->SetXiBase(B.Base);
    exp->SetProfesseursExtraits({martin, aubert});
    // Returns before touching the figures for anyone but Martin, so Aubert's row of zeros shows
    // that the exporter does not reuse the structure filled for the teacher before him.
    exp->SetFiguresCFA([martin](uint32_t AProf, TFiguresControleCFA& F) {
        if (AProf != martin)
            return false;
        // The totals are in minutes: 600 is written 10,00, 120 gives 2,00, 90 gives 1,50, and the
        // negative -30 keeps its sign as -0,50.
        F.TotalT1 = 600;
        F.TotalT2Th = 120;
        F.HSA = 90;
        F.T1Disponible = -30;
        // Weeks 1 to 4 carry 60, 120, 180 and 240 minutes of T1, all different so that a sum over
        // the wrong weeks shows. HSS is 15 a week, 60 over the four weeks, written 1,00.
        for (uint8_t s = 1; s <= 4; ++s) {
            F.HebdoT1.SetValeur(s, 60 * s);
            F.HebdoHSS.SetValeur(s, 15);
        }
        // Only weeks 1 and 2 count as realised: 60 + 120 = 180 minutes, so T1REALISE is 3,00.
        F.DomaineRealise.AjouterIntervalle(1, 2);
        F.QuotiteT1 = 1000; // ten hours owed (centi-hours), three realised
        return true;
    });
    // Replaces the exporter's default kind, VolumeRestantProgramme. The remaining T1 is then the
    // quota less what is realised: 10 - 3 = 7,00.
    exp->SetGenreVolumeRestant(TypeGenreAffichageVolumeRestant::VolumeRestantTheorique);
    TypeDomaine affichees;
    // The displayed weeks are kept apart from the realised ones: 180 + 240 = 420 minutes, so
    // T1PERIODE is 7,00. It equals T1RESTE here but comes from the weekly values alone.
    affichees.AjouterIntervalle(3, 4);
    exp->SetSemainesAffichage(affichees);
    exp->SetNombreTuple(-1);
    TCibleProfesseursEssai cible;
    cible.Options.SetDureeEnDecimal(true);
    TCorrespondanceExport correspondance(QStringLiteral("Enseignant"));
    for (const char* nom : {"NOM", "T1AN", "T2AN", "HSA", "T1DISPO", "HSS", "T1REALISE", "T1RESTE", "T1PERIODE"})
        correspondance.AjouterChampAExporter(exp->GetChampParPath(QString::fromLatin1(nom)));
    exp->LancerExport(cible, correspondance, nullptr, nullptr);
    EXPECT_EQ(cible.Lignes.join(QLatin1Char('\n')).toStdString(),
              "Martin;10,00;2,00;1,50;-0,50;1,00;3,00;7,00;7,00\n"
              "Aubert;0,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00");
    B.Base->ParametresConfiguration()->FActivationCFA = false;
}

// Checks the mapping from the columns of the teachers list to field names, and that an unmapped
// column gives an empty list.
TEST_F(ExportProfesseur, ColonnesDeLaListeEtLeursChamps)
{
    test::TBaseImportOVEssai B;
    // The fields looked up below belong to the apprenticeship-centre group, so without the option
    // ChercherChampParNomRef would return null for them.
    B.Base->ParametresConfiguration()->FActivationCFA = true;
    Possede<TExportProfesseur> exp = Creer<TExportProfesseur>();
    exp->SetXiBase(B.Base);
    const struct
    {
        const char* Colonne;
        QStringList Champs;
    } cas[] = {
        {"ColProfHSS", {"HSS"}},
        {"ColProfT2ThRealise", {"T2REALISE"}},
        {"ColProfA2Restant", {"A2RESTE"}},
        {"ColProfT3RealisePeriode", {"T3REALPER"}},
        {"ColProfTotal1Realise", {"TOTALREALISE"}},
        // The differences the list shows have no field: none preselected, not an unrelated one.
        {"ColProfEcartT3", {}},
        {"ColProfTotal1Restant", {}},
        {"ColProfMotDePasse", {}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(exp->GetNomRefChampsParNomColonneAffichage(QString::fromLatin1(c.Colonne)), c.Champs) << c.Colonne;
        // A name in the mapping is not enough: the exporter must also have declared a field under
        // it. The loop does not run for columns expected without a field.
        for (const QString& champ : c.Champs)
            EXPECT_NE(exp->ChercherChampParNomRef(champ), nullptr) << c.Colonne;
    }
    B.Base->ParametresConfiguration()->FActivationCFA = false;
}

// Crosses the two conditions, country and option, to show that they are independent: PROVINCE
// follows the country alone and the apprenticeship-centre fields the option alone.
TEST_F(ExportProfesseur, ChampsSelonLaVersionEtLOptionCFA)
{
    test::TBaseImportOVEssai B;
    for (const bool cfa : {false, true})
        for (const auto pays : {TypePaysDistribution::FRANCE, TypePaysDistribution::ITALIE}) {
            // Identifies the failing combination in one number: the units digit is the option, the
            // rest the country.
            SCOPED_TRACE(int(pays) * 10 + int(cfa));
            // The order matters: the country is read when the exporter is created and the option
            // when the base is handed in, so both are set first and a new exporter is made on each
            // turn.
            DefinirVersionPaysCourante(uint8_t(pays));
            B.Base->ParametresConfiguration()->FActivationCFA = cfa;
            Possede<TExportProfesseur> exp = Creer<TExportProfesseur>();
            exp->SetXiBase(B.Base);
            EXPECT_EQ(exp->ChercherChampParNomRef(u"PROVINCE"_qs) != nullptr, pays == TypePaysDistribution::ITALIE);
            for (const char* nom : {"T1", "T2", "T3", "STATUT", "T1CYCLE", "T1AN", "HSS", "A2RESTE", "T3REALPER"})
                EXPECT_EQ(exp->ChercherChampParNomRef(QString::fromLatin1(nom)) != nullptr, cfa) << nom;
            // A field that depends on neither condition must be there in all four combinations.
            EXPECT_NE(exp->ChercherChampParNomRef(u"AN_VOL"_qs), nullptr);
        }
    B.Base->ParametresConfiguration()->FActivationCFA = false;
}

// The apprenticeship-centre figures follow the option of the base handed in, not the current
// one's: a second base with the option while the current one has it off, then the current one,
// then the second again, the figures each time after the other fields and the run writing them.
TEST_F(ExportProfesseur, LesChiffresCFASuiventLaBaseDonnee)
{
    test::TBaseImportOVEssai B;
    test::TBaseEssaiSeconde seconde(B.Vide);
    seconde.Base->ParametresConfiguration()->FActivationCFA = true;
    const uint32_t martin = seconde.Ressource(TG::Professeur, u"Martin"_qs);
    // Name of the last declared field, used to check that the apprenticeship-centre figures come
    // after all the others.
    const auto dernier = [](const TExportProfesseur& AExport) {
        return AExport.GetChamp(AExport.GetNbChamps() - 1)->Nom().toStdString();
    };
    Possede<TExportProfesseur> exp = Creer<TExportProfesseur>();
    // Counted before any base is given, so it serves as the number of fields without the
    // apprenticeship-centre figures.
    const int32_t sansBase = exp->GetNbChamps();
    const struct
    {
        const char* Nom;
        TBaseXiOV* Base;
        bool CFA;
    } cas[] = {{"la seconde base, avec l'option", seconde.Base, true},
               {"la base courante, sans l'option", B.Base, false},
               {"la seconde base de nouveau", seconde.Base, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The same exporter is kept through the three turns, so handing in a base must be able to
        // remove the figures as well as add them, and add them again afterwards.
        exp->SetXiBase(c.Base);
        for (const char* nom : {"T1", "STATUT", "HSS", "A2RESTE", "T3REALPER"})
            EXPECT_EQ(exp->ChercherChampParNomRef(QString::fromLatin1(nom)) != nullptr, c.CFA) << nom;
        EXPECT_EQ(exp->GetNbChamps() > sansBase, c.CFA);
        // T3REALPER closes the list when the figures are declared; once they are withdrawn,
        // PER_VOL must be last again.
        EXPECT_EQ(dernier(*exp), c.CFA ? "T3REALPER" : "PER_VOL");
    }
    // Martin's number belongs to the second base, which is the one the last turn of the loop left
    // in the exporter.
    exp->SetProfesseursExtraits({martin});
    const QStringList lignes = LignesNomEtT1(*exp);
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_EQ(lignes[0].section(QLatin1Char(';'), 0, 0).toStdString(), "Martin");
    // Neither the switches of base nor the run may have turned the option on in the current base.
    EXPECT_FALSE(B.Base->ParametresConfiguration()->FActivationCFA);
}

// The teachers' file read back by their import: over the same base nothing is created nor
// changed; over an empty base the same teachers come back, families and subjects with them, also
// for a teacher whose line brings nothing else than his name and his families (a teacher created
// receives a connection identifier of his own, so that one column is left out of the comparison).
const QStringList ChampsAllerRetour{"UID",      "CAS",     "CODE",     "CIVILITE", "NOM",   "NOMJEUNEFILLE",
                                    "PRENOM",   "EMAIL",   "DATENAIS", "ADRESSE1", "CODEPOSTAL", "VILLE",
                                    "PAYS",     "TEL",     "PORTABLE", "IDCnX",    "FAMILLES",   "APPORT",
                                    "MHJ",      "MHH",     "MAT_NOM",  "MAT_CODE", "MAT_ID"};

// Exports the given columns of the base's teachers. The comma between list items must match the
// separator that Importer sets on its source, or cells holding several values would be read back
// differently.
std::vector<QStringList> ExporterTout(test::TBaseImportOVEssai& B, const QStringList& AChamps = ChampsAllerRetour)
{
    Possede<TExportProfesseur> exp = Creer<TExportProfesseur>();
    return test::ExporterEnListe(*exp, B.Base, QStringLiteral("Enseignant"), AChamps, QLatin1Char(','));
}

// What a test needs to know of an import: the value returned by LancerImport, the codes reported,
// and the teachers created and modified according to the report.
struct TImportRelu
{
    int32_t Lignes = 0;
    std::vector<TypeCodeValidationImportExport> Codes;
    int32_t Creations = 0;
    int32_t Modifications = 0;
};

// Reads lines back with the columns of ChampsAllerRetour, so they must have been exported with
// that full list in that order, not with the shortened one used for comparison.
TImportRelu Importer(test::TBaseImportOVEssai& B, const std::vector<QStringList>& ALignes)
{
    Possede<TImportProfesseur> imp = Creer<TImportProfesseur>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    TCorrespondanceImport correspondance(true);
    for (const QString& colonne : ChampsAllerRetour) {
        // Each column is tied to the import field of the same name, so a field renamed on only one
        // side, export or import, fails here.
        TChampImportExport* champ = imp->ChercherChampParNomRef(colonne);
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(champ, nullptr) << colonne.toStdString();
        correspondance.Associer(colonne, champ);
    }
    test::TSourceImportScriptee source(ChampsAllerRetour, ALignes);
    source.Options().SetSeparateurListe(QLatin1Char(','));
    test::TRapportErreursEssai rapport;
    TImportRelu relu;
    relu.Lignes = imp->LancerImport(source, correspondance, rapport.Handler());
    relu.Codes = rapport.Codes();
    const TEntitePourRapport* professeurs = imp->EntiteRapport(cles_rapport::Professeur);
    // The report may have no entry for teachers; that counts as nothing created or modified.
    relu.Creations = professeurs ? professeurs->NbCreation() : 0;
    relu.Modifications = professeurs ? professeurs->NbModification() : 0;
    return relu;
}

QString Texte(const std::vector<QStringList>& ALignes)
{
    QStringList lignes;
    for (const QStringList& l : ALignes)
        lignes << l.join(QLatin1Char(';'));
    return lignes.join(QLatin1Char('\n'));
}

TEST_F(ExportProfesseur, ExportesPuisRelusParLImport)
{
    QStringList sansConnexion = ChampsAllerRetour;
    sansConnexion.removeAll(u"IDCnX"_qs);
    // Declared outside the block because they outlive the first base: the file is imported into
    // the second one and its export is compared with attendu.
    std::vector<QStringList> fichier, attendu;
    {
        test::TBaseImportOVEssai A;
        const TContexteRechercheImport c = A.Contexte();
        const uint32_t martin = Professeur(A, u"Martin"_qs, u"Paul"_qs);
        // Read again after Professeur, so that the first name it stored is kept when the whole
        // record is written back.
        TypeRessource r = A.Base->XiRessource()->Get(martin);
        r.Identifiant = u"u1"_qs;
        r.IdentifiantCAS = u"c1"_qs;
        r.Code = u"MP"_qs;
        // Civility, town and country are stored as numbers of records in base A. The file carries
        // their texts, and the import into the empty base has to find or create them again.
        r.NumeroCivilite = TrouverOuCreerCivilite(c, u"M."_qs).Numero;
        r.NomJF = u"Dubois"_qs;
        r.Email = u"paul.martin@ecole.fr"_qs;
        r.InfoNaissance.Date = EncodeDate(1975, 4, 12);
        r.Adresse.Adresse1 = u"3 rue d'Anjou"_qs;
        r.Adresse.CodePostal = u"49000"_qs;
        r.Adresse.Ville = TrouverOuCreerLieu(c, u"Angers"_qs).Numero;
        r.Adresse.NumeroPays = TrouverOuCreerPays(c, u"France"_qs).Numero;
        r.Telephone.Fixe = u"0241000000"_qs;
        r.Telephone.Portable.Numero = u"0612345678"_qs;
        r.IdentifiantConnexion = u"pmartin"_qs;
        r.QuotiteService = 64800;
        r.MaxHeuresJour = 6;
        r.MaxHeuresHebdo = 18;
        A.Base->XiRessource()->ModifierCS(martin, r);
        Famille(A, martin, u"Pôle"_qs, u"Sciences"_qs);
        const TypeReponseRecherche maths = TrouverOuCreerMatiereParIdentifiant(c, u"Maths"_qs, u"MA"_qs, u"m1"_qs);
        ASSERT_TRUE(TEnveloppesRessource::AjouterMatiere(*A.Base, martin, maths.Numero, uint8_t(TG::Professeur)));
        // The teacher whose line brings almost nothing: an empty first name and one family, to
        // show that the empty cells do not prevent his creation.
        Famille(A, Professeur(A, u"Petit"_qs, QString()), u"Contrat"_qs, u"Vacataire"_qs);
        fichier = ExporterTout(A);
        ASSERT_EQ(fichier.size(), 2u);
        // Taken before the import below, so that it describes the base as it was built and not as
        // the import left it.
        attendu = ExporterTout(A, sansConnexion);

        // First half: reading the file over the base it came from must recognise both teachers.
        // The export made afterwards is compared with every column, the connection identifier
        // included.
        const TImportRelu memeBase = Importer(A, fichier);
        EXPECT_EQ(memeBase.Lignes, 2);
        EXPECT_TRUE(memeBase.Codes.empty());
        EXPECT_EQ(memeBase.Creations, 0);
        EXPECT_EQ(memeBase.Modifications, 0);
        EXPECT_EQ(Texte(ExporterTout(A)).toStdString(), Texte(fichier).toStdString());
    }
    // Second half: a new base with none of these teachers, so both must be created from the file
    // alone and, once exported, give the same text as the first base.
    test::TBaseImportOVEssai B;
    const TImportRelu baseVide = Importer(B, fichier);
    EXPECT_EQ(baseVide.Lignes, 2);
    EXPECT_TRUE(baseVide.Codes.empty());
    EXPECT_EQ(baseVide.Creations, 2);
    EXPECT_EQ(Texte(ExporterTout(B, sansConnexion)).toStdString(), Texte(attendu).toStdString());
}

} // namespace
} // namespace orv
