// The SMS dialog's template list on a base the program opened (a copy of the reference base),
// over the program's own worlds of the SMS dialog and of the template displays: a template
// created from the list's creation row and renamed in its label cell reaches the base through
// the template routines, the dialog showing it selected; a rename to the label of another
// teachers' template (in other capitals) is refused with "Ce nom est déjà dans la liste." and
// leaves the base as it was; the base saved and opened again holds the renamed template.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "app/mondes/courriers/MondeModelesMessagesProgramme.h"
#include "app/mondes/sms/MondeSMSProgramme.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "domain/messages/SMSType.h"
#include "mail/donnees/InfosPublipostageOV.h"
#include "screens/messagerie/modeles/InfoColonneOVListeSMS.h"
#include "screens/messagerie/sms/FicheEditionEtEnvoiSMS.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

// A merge of SMS to teachers about other matters: the list offers the teachers' templates only,
// so that a new template takes its kind without the kind pick-list.
class TPublipostageEnseignants : public TInfosPublipostageOV
{
public:
    TPublipostageEnseignants() : TInfosPublipostageOV(nullptr)
    {
        SetMediaMessage(TypeMediaMessage::MM_SMS);
        AjouterCategoriesGenresDestinataires({G::GIM_Enseignant}, {CM::CM_Divers});
    }
    void RemplirDonnees() override {}
};

// The label cell of a line typed as a user would (the creation row when ARow is the last fixed one).
void Saisir(TFicheEditionEtEnvoiSMS& AFiche, int32_t ARow, const QString& ATexte)
{
    TOzMStringList& grille = *AFiche.ListeSMS->Liste();
    auto* colonne =
        dynamic_cast<TInfoColonneOVListeSMS*>(grille.Colonne(grille.NumeroColonneParNom(QStringLiteral("ColCourrierLibelle"))));
    ASSERT_NE(colonne, nullptr);
    QTimer sonde;
    test::RepondreSaisiesListe(sonde, {ATexte});
    const bool creation = ARow == grille.FixedRows() - 1;
    if (creation)
        grille.ModeState = AvecCreation;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
    bool continuer = false;
    colonne->AppliquerProcedureEdition(grille.NumeroColonneParNom(QStringLiteral("ColCourrierLibelle")), ARow, touche,
                                       continuer);
    grille.ModeState = 0;
}

// The list row of the selected template.
int32_t LigneSelectionnee(TFicheEditionEtEnvoiSMS& AFiche)
{
    return AFiche.ListeSMS->NombreLignesSelectionnees() == 1
               ? int32_t(AFiche.ListeSMS->LigneSelectionnee(1)) + AFiche.ListeSMS->Liste()->FixedRows() - 1
               : -1;
}

TEST(SMSDialogueModelesBaseOuverte, CreationEtRenommageAtteignentLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t cree = 0;
    bool enregistree = false;
    int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        TMondeModelesMessagesProgramme modeles(ABase, *parametres);
        TMondeSMSProgramme sms(ABase, *parametres, modeles);
        // Another teachers' template whose label the rename below takes.
        const TStatutOu<uint32_t> conseil = modeles.CreerSMSType(G::GIM_Enseignant, CM::CM_Divers, QStringLiteral("Conseil"), {});
        ASSERT_TRUE(conseil.EstSucces()) << conseil.Message().toStdString();
        const uint32_t autre = conseil.Valeur();

        TPublipostageEnseignants merge;
        TFicheEditionEtEnvoiSMS fiche(sms);
        fiche.SetInfosPublipostageOV(&merge);
        fiche.Preparer();
        fiche.show();
        ASSERT_EQ(fiche.ListeSMS->Liste()->FixedRows(), 2) << "the creation row for who may edit templates";

        const uint32_t avant = ABase.XiSMSType()->NombreArticles();
        Saisir(fiche, fiche.ListeSMS->Liste()->FixedRows() - 1, QStringLiteral("Convocation"));
        cree = fiche.NumeroSMSTypeSelectionne();
        ASSERT_NE(cree, 0u) << programme.Messages.join('|').toStdString();
        ASSERT_TRUE(ABase.XiSMSType()->Existe(cree));
        EXPECT_EQ(ABase.XiSMSType()->NombreArticles(), avant + 1);
        EXPECT_EQ(ABase.XiSMSType()->Get(cree).Libelle, QStringLiteral("Convocation"));
        EXPECT_EQ(ABase.XiSMSType()->Get(cree)._GenreDestinataire, int32_t(G::GIM_Enseignant));
        EXPECT_FALSE(fiche.PanelSurSelection->isHidden()) << "the new template is shown for editing";

        Saisir(fiche, LigneSelectionnee(fiche), QStringLiteral("Convocation CA"));
        EXPECT_EQ(ABase.XiSMSType()->Get(cree).Libelle, QStringLiteral("Convocation CA"));
        EXPECT_EQ(fiche.NumeroSMSTypeSelectionne(), cree);

        programme.Messages.clear();
        Saisir(fiche, LigneSelectionnee(fiche), QStringLiteral("CONSEIL"));
        EXPECT_EQ(ABase.XiSMSType()->Get(cree).Libelle, QStringLiteral("Convocation CA"));
        EXPECT_EQ(ABase.XiSMSType()->Get(autre).Libelle, QStringLiteral("Conseil"));
        EXPECT_EQ(programme.Messages, QStringList{Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10")})
            << "the refusal told once";
        fiche.hide();
        enregistree = CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte) << messages;
    EXPECT_TRUE(enregistree);

    QString relu;
    code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        if (ABase.XiSMSType()->Existe(cree))
            relu = ABase.XiSMSType()->Get(cree).Libelle;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(relu, QStringLiteral("Convocation CA"));
}

} // namespace
