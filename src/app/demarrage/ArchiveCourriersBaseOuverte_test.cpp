// The archive of sent letters on a base the program opened, the reference base's copy and the
// base of school size: letters archived first through the sent-letter service for two students,
// one at least with a class, the students' archive display chosen through the main window's engine lists them
// by class at level 3, the letter view beside it reads the selected letter's archive, and a
// deletion from the list reaches the base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ArchiveLettresProgrammeEssai.h"

#include "business/relations/RelationRessourceEleveRegles.h"
#include "business/testing/BaseEcoleEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/eleves/Eleve.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/modeles/ClientLettresEnvoyees.h"
#include "screens/messagerie/archives/AffichageListeLettresEnvoyees.h"
#include "screens/messagerie/archives/FicheAffichageLettreEnvoyee.h"
#include "screens/messagerie/archives/FicheListeLettresEnvoyees.h"
#include "screens/messagerie/editeur/FrameRichTextWPToolsOV.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using G = TypeGenreIndividuMessage;

template <class F>
F* CadreMontre(QWidget& AParent)
{
    for (QWidget* enfant : AParent.findChildren<QWidget*>())
        if (auto* cadre = dynamic_cast<F*>(enfant))
            return cadre;
    return nullptr;
}

// A letter to a student archived as the mail merge does: its archive's body, the sending date.
uint32_t ArchiverLettreEleveArchive(TBaseXiOV& ABase, uint32_t AEleve, double ADate, const QString& ATexte)
{
    TCourrierOV lettre(TContexteRubriques{&ABase, {}, {}});
    lettre.Document()->setPlainText(ATexte);
    lettre.SetLibelle(QStringLiteral("Convocation"));
    TFluxSerialisable flux;
    if (!lettre.EcrireCourrier(&flux))
        return 0;
    const TypeEleve eleve = ABase.XiEleve()->Get(AEleve);
    const QString nom = eleve.Nom + QLatin1Char(' ') + eleve.Prenom;
    const TStatutOu<uint32_t> cree =
        CreerLettreEnvoyee(ABase, TCourrierOV::GetNomFichierArchiveDeGenreDestinataire(G::GIM_Etudiant), &flux, G::GIM_Etudiant,
                           nom, AEleve, G::GIM_Etudiant, nom, QString(), AEleve, TypeCategorieMessage::CM_Divers, ADate,
                           QStringLiteral("Convocation"), 0);
    return cree.ValeurOu(0);
}

void ArchiveDesElevesSurLaBase(const QString& ASource)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer(ASource));
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ReinitialiserInfosListes();
        // A student with a class and another student (with a class too when the base has one),
        // their letters sent on the first day of the list's period.
        std::vector<uint32_t> eleves;
        const std::vector<uint32_t> tous = ABase.XiEleve()->NumerosArticles();
        for (uint32_t e : tous)
            if (NumeroClasseDeLEleve(ABase, e) != 0 && eleves.size() < 2)
                eleves.push_back(e);
        ASSERT_FALSE(eleves.empty()) << "the base holds no student with a class";
        for (uint32_t e : tous)
            if (eleves.size() < 2 && e != eleves.front())
                eleves.push_back(e);
        // A base of one student: both letters to him.
        if (eleves.size() < 2)
            eleves.push_back(eleves.front());
        TFicheListeLettresEnvoyees* liste = test::ArchiveLettresMontree(programme, QStringLiteral("COURRIERSSMS.ETUDIANTS.ARCHIVELETTRETYPE"));
        ASSERT_NE(liste, nullptr) << "the students' archive shows the placeholder";
        ASSERT_EQ(liste->GenreDestinataire(), G::GIM_Etudiant);
        test::CocherCase(*liste->BoutonPeriodeActive(), true);
        // Sent on the first day of the list's period.
        const double date = DonnerParametresUtilisateur()->DatesArchivageCourriers()[1].DateDebut.Valeur() + 0.4;
        std::vector<uint32_t> lettres;
        for (uint32_t e : eleves) {
            lettres.push_back(ArchiverLettreEleveArchive(ABase, e, date, QStringLiteral("Lettre archivée n° %1").arg(e)));
            ASSERT_NE(lettres.back(), 0u) << programme.Messages.join(QLatin1Char('|')).toStdString();
            ASSERT_TRUE(ABase.XiLettreEnvoyee()->AvecArticleNumero(lettres.back()));
        }
        // Level 3 by its button in the list's right panel (the buttons run from the deepest level).
        TSXSkinListe& lettresListe = *liste->Liste();
        ASSERT_GE(lettresListe.NombreNiveaux(), 3);
        TSXFlatBoutonImage* niveau3 = lettresListe.PanelDroite()->BoutonCumul(lettresListe.NombreNiveaux() - 3);
        ASSERT_NE(niveau3, nullptr);
        test::CliquerBouton(*niveau3);
        ASSERT_EQ(lettresListe.NiveauCourant(), 3);
        TAffichageListeLettresEnvoyees& table = *liste->TableAffichage();
        ASSERT_TRUE(table.EstVueCumulee());
        // Each letter under each class of its student, below the class's row.
        for (size_t i = 0; i < eleves.size(); ++i) {
            const std::vector<TArticle<TypeAffichageListeLettresEnvoyees>*> lignes = table.ArticlesDuNumero(lettres[i]);
            ASSERT_FALSE(lignes.empty());
            for (const auto* a : lignes) {
                EXPECT_EQ(a->Contenu.Niveau, NiveauCumulLettre);
                EXPECT_TRUE(EleveDansClasse(ABase, eleves[i], a->Contenu.NumeroClasse) || a->Contenu.NumeroClasse == 0);
            }
        }
        TypeAffichageListeLettresEnvoyees premiere;
        ASSERT_TRUE(table.GetElementDeRang(1, true, premiere));
        EXPECT_EQ(premiere.Niveau, NiveauCumulClasse);
        EXPECT_FALSE(premiere.Classe.isEmpty());

        // The first letter selected: the view beside the list reads its archive.
        test::CliquerLigne(lettresListe, table.RangArticle(table.ArticlesDuNumero(lettres[0]).front()));
        QCoreApplication::processEvents();
        EXPECT_EQ(SelectionsDesListes()[size_t(TypeGenreListe::GL_ArchiveCourrier)].Selection.CopierVersTableau(),
                  std::vector<uint32_t>{lettres[0]});
        auto* vue = CadreMontre<TFicheAffichageLettreEnvoyee>(*programme.Application->EcranPrincipal());
        ASSERT_NE(vue, nullptr);
        vue->ActualiserCadre(false);
        EXPECT_TRUE(vue->EstPageCourrierActive());
        EXPECT_EQ(vue->FrameRichText()->Courrier()->Document()->toPlainText(),
                  QStringLiteral("Lettre archivée n° %1").arg(eleves[0]));

        // Deleted from the list: the base's row goes, the other letter stays.
        test::CliquerBouton(*liste->BoutonSupprimer());
        EXPECT_FALSE(ABase.XiLettreEnvoyee()->Existe(lettres[0])) << programme.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(ABase.XiLettreEnvoyee()->Existe(lettres[1]));
        EXPECT_TRUE(table.ArticlesDuNumero(lettres[0]).empty());
        EXPECT_FALSE(table.ArticlesDuNumero(lettres[1]).empty());
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

} // namespace

TEST(ArchiveCourriersBaseOuverte, LesLettresDesElevesParClasseSurLaBaseDeReference)
{
    ArchiveDesElevesSurLaBase(QString());
}

TEST(ArchiveCourriersBaseOuverte, LesLettresDesElevesParClasseSurLaBaseEcole)
{
    const QString source = test::CheminBaseEcole();
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    ArchiveDesElevesSurLaBase(source);
}
