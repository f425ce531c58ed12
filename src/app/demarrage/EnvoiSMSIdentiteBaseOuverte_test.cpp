// The SMS of the person screens on displays the program shows, on a copy of the reference base and
// on the school-size base: the teachers' identity display and the students' record offer the SMS
// on the mobile row while the person shown has a mobile number (and accepts SMS), and do not once
// that number is cleared; the main window's SMS button follows the same selection.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "data/base/NetBaseTrans.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipal.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"
#include "screens/personnes/identite/FicheAffichageInfosEleveIdent.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephoneVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace orv;

namespace {

class EnvoiSMSIdentiteBaseOuverte : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
};

// The bases the tests run on: the reference base, then the school-size one.
std::vector<QString> BasesIdentiteSMS()
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    EXPECT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    std::vector<QString> r{QString()};
    if (!ecole.isEmpty())
        r.push_back(ecole);
    return r;
}

// The frame the current display shows.
template <typename TFiche>
TFiche* CadreIdentiteCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    return composition ? dynamic_cast<TFiche*>(composition->AffichageCourant()) : nullptr;
}

// The mobile row of a telephone panel offers the SMS: its button shown and enabled.
bool LigneMobileOffreSMS(TSXSkinPanelTelephonesVisualisation& APanneau)
{
    auto* ligne = dynamic_cast<TSXSkinPanelTelephoneVisualisation*>(APanneau.Ligne(TypeGenreTelephone::TGTPortable));
    return ligne && ligne->InfoBtn() && !ligne->InfoBtn()->isHidden() && ligne->InfoBtn()->isEnabled();
}

bool BoutonSMSPrincipalIdentite()
{
    TEcranPrincipal* ecran = EcranPrincipal();
    if (!ecran)
        return false;
    ecran->MettreAJourBoutonRapides();
    return !ecran->BtnSMS()->isHidden() && ecran->BtnSMS()->isEnabled();
}

// A person's mobile number and SMS consent as a case sets them.
struct CasPortable
{
    const char* Nom;
    QString Numero;
    bool Offert;
};

const CasPortable KCasPortable[] = {
    {"with a mobile number", QStringLiteral("0601020304"), true},
    {"without a mobile number", QString(), false},
};

template <typename TEnregistrement, typename TTable>
void ModifierPortable(TNetBaseTrans& ANet, TTable& ATable, uint32_t ANumero, const QString& ANumeroPortable)
{
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TEnregistrement e = ATable.Get(ANumero);
    e.Telephone.Portable.Numero = ANumeroPortable;
    e.AvecReceptionSMS = true;
    ATable.ModifierCS(ANumero, e);
    t->Commit();
}

// Selects the list's first person row as a click does and answers that person's number (0 when the
// list shows nobody); heading rows of a list by families are passed over.
template <typename TLigne, typename TListe>
uint32_t SelectionnerPremierePersonne(TListe& AListe)
{
    AListe.ActualiserListe();
    uint32_t numero = 0, rang = 0;
    TLigne ligne;
    for (uint32_t r = 1; numero == 0 && r <= AListe.TableAffichage()->NombreArticlesVisibles(); ++r) {
        if (!AListe.TableAffichage()->GetElementDeRang(r, false, ligne) || ligne.Numero == 0)
            continue;
        if constexpr (requires { ligne.FNiveauCumul; })
            if (ligne.FNiveauCumul == NiveauEnteteRubrique)
                continue;
        numero = ligne.Numero;
        rang = r;
    }
    if (numero == 0)
        return 0;
    test::CliquerLigne(*AListe.Liste(), rang);
    QCoreApplication::processEvents();
    return numero;
}

TEST_F(EnvoiSMSIdentiteBaseOuverte, LaVueIdentiteEnseignantOffreLeSMSSelonLePortable)
{
    for (const QString& source : BasesIdentiteSMS()) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school-size base");
        test::TProgrammeSurBaseEssai programme(mrYes);
        ASSERT_TRUE(programme.Preparer(source));
        bool verifie = false;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            (void)test::ListerRessourcesDuGenre(ANet, ABase, TypeGenreRessource::Professeur);
            for (const CasPortable& c : KCasPortable) {
                SCOPED_TRACE(c.Nom);
                // The display as the teachers' tab shows it, a teacher selected in its list as a click does.
                auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.IDENTITE"));
                ASSERT_NE(liste, nullptr);
                const uint32_t professeur = SelectionnerPremierePersonne<TypeAffichageListeProfesseur>(*liste);
                ASSERT_NE(professeur, 0u) << "the list shows a teacher";
                auto* fiche = CadreIdentiteCourant<TFicheAffichageInfosProfIdent>();
                ASSERT_NE(fiche, nullptr) << "the teachers' identity display shows its frame";
                ModifierPortable<TypeRessource>(ANet, *ABase.XiRessource(), professeur, c.Numero);
                fiche->Actualiser();
                QCoreApplication::processEvents();
                ASSERT_EQ(fiche->ProfesseurAffiche(), professeur);
                EXPECT_EQ(LigneMobileOffreSMS(*fiche->PanelTelephone), c.Offert);
                EXPECT_TRUE(BoutonSMSPrincipalIdentite()) << "the main window's button asks for a selected teacher only";
            }
            verifie = true;
        });
        EXPECT_TRUE(verifie);
        EXPECT_TRUE(programme.BaseOuverte);
    }
}

TEST_F(EnvoiSMSIdentiteBaseOuverte, LaVueIdentiteEtudiantOffreLeSMSSelonLePortable)
{
    for (const QString& source : BasesIdentiteSMS()) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "school-size base");
        test::TProgrammeSurBaseEssai programme(mrYes);
        ASSERT_TRUE(programme.Preparer(source));
        bool verifie = false;
        (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
            for (const CasPortable& c : KCasPortable) {
                SCOPED_TRACE(c.Nom);
                // The display as the students' tab shows it, its first student selected as a click does.
                auto* liste = test::AfficherListeProgrammeEssai<TFicheListeEtudiants>(QStringLiteral("PLANNINGS.ETUDIANTS.IDENTITE"));
                ASSERT_NE(liste, nullptr);
                const uint32_t eleve = SelectionnerPremierePersonne<TypeAffichageListeEtudiant>(*liste);
                ASSERT_NE(eleve, 0u) << "the list shows a student";
                auto* fiche = CadreIdentiteCourant<TFicheAffichageInfosEleve>();
                ASSERT_NE(fiche, nullptr) << "the students' identity display shows the record";
                ModifierPortable<TypeEleve>(ANet, *ABase.XiEleve(), eleve, c.Numero);
                fiche->Actualiser();
                QCoreApplication::processEvents();
                TFicheAffichageInfosEleveIdent* identite = fiche->InfosEleveIdent();
                ASSERT_NE(identite, nullptr) << "the record opens on its identity tab";
                ASSERT_EQ(identite->EleveAffiche(), eleve);
                EXPECT_EQ(LigneMobileOffreSMS(*identite->PanelTelephone), c.Offert);
                EXPECT_TRUE(BoutonSMSPrincipalIdentite()) << "the main window's button asks for a selected student only";
            }
            verifie = true;
        });
        EXPECT_TRUE(verifie);
        EXPECT_TRUE(programme.BaseOuverte);
    }
}

} // namespace
