// The SMS-template display on a base the program opened (a copy of the reference base, then of
// the base of school size): the list
// the registry makes under "TFicheListeSMS" shows the base's templates of this program; a
// template created from its creation row reaches the base; its text typed in the editor the
// registry makes under "TFicheAffichageSMS" and the display left, the base saved and opened
// again shows that text.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/SMSType.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/modeles/FicheAffichageSMS.h"
#include "screens/messagerie/modeles/FicheListeSMS.h"
#include "screens/messagerie/modeles/InfoColonneOVListeSMS.h"
#include "screens/messagerie/modeles/TableAffSMSTypeOV.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orv;

namespace {

void RedigerSMSTypeEtRouvrir(const QString& ASource)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer(ASource));
    const QString texte = QStringLiteral("Réunion des parents jeudi à 18 h");
    uint32_t numero = 0;
    uint32_t total = 0, affiches = 0;
    bool cree = false, enregistree = false;
    int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        ReinitialiserInfosListes();
        QWidget ecran;
        ecran.resize(1200, 800);
        Possede<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        auto* liste = test::ListeProgrammeMontree<TFicheListeSMS>(ecran, cadre, fin, TypeGenreListe::GL_SMS);
        ASSERT_NE(liste, nullptr);
        total = ABase.XiSMSType()->NombreArticles();
        affiches = liste->TableSMSType()->NombreSMSTypeTotal();

        // A teachers' template created from the creation row (the teachers' filter: no pick-list).
        test::ChoisirDansLaListe(*liste->ComboSMSType(), 1);
        ASSERT_EQ(liste->ComboSMSType()->currentIndex(), 1) << "the teachers' line chosen";
        EXPECT_EQ(liste->ComboSMSType()->currentText(), liste->ComboSMSType()->itemText(1));
        TOzMStringList& grille = *liste->Liste()->Liste();
        auto* colonne = dynamic_cast<TInfoColonneOVListeSMS*>(grille.Colonne(grille.NumeroColonneParNom(QStringLiteral("ColCourrierLibelle"))));
        ASSERT_NE(colonne, nullptr);
        QTimer sonde;
        test::RepondreSaisiesListe(sonde, {QStringLiteral("Convocation")});
        TypeToucheDeValidation touche{};
        numero = colonne->Creer(0, grille.FixedRows() - 1, touche);
        cree = numero != 0 && ABase.XiSMSType()->Existe(numero);
        ASSERT_TRUE(cree);
        EXPECT_EQ(ABase.XiSMSType()->Get(numero)._GenreDestinataire, int32_t(TypeGenreIndividuMessage::GIM_Enseignant))
            << "created under the kind chosen";
        liste->ActualiserListe();
        test::CliquerLigne(*liste->Liste(), liste->TableSMSType()->NumeroLigneExtraite(ABase.XiSMSType()->Get(numero)._GenreDestinataire, numero));

        Possede<QWidget> cadreAffichage(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffichageSMS::NomClasse), &ecran));
        auto* affichage = dynamic_cast<TFicheAffichageSMS*>(cadreAffichage.get());
        ASSERT_NE(affichage, nullptr);
        affichage->resize(440, 400);
        affichage->Entrer();
        ASSERT_EQ(affichage->NoSMSType(), numero);
        // On show beside the list, as the host shows it; the new template's text typed in its memo.
        affichage->show();
        test::TaperDansLeMemo(*affichage->MemoTexte(), texte);
        affichage->Sortir();
        cadreAffichage.reset();
        enregistree = CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_GE(total, affiches) << "the templates of other programs are not shown";
    EXPECT_TRUE(cree);
    EXPECT_TRUE(enregistree);

    QString relu;
    code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        if (ABase.XiSMSType()->Existe(numero))
            relu = ABase.XiSMSType()->Get(numero).Texte;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(relu, texte);
}

} // namespace

TEST(SMSTypesBaseOuverte, UnTexteRedigeEstReluParLaBaseRouverte)
{
    const QString ecole = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(ecole.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    for (const QString& source : {QString(), ecole}) {
        SCOPED_TRACE(source.isEmpty() ? "reference base" : "base of school size");
        RedigerSMSTypeEtRouvrir(source);
    }
}
