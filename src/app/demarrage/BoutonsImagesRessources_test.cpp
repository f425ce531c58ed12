// Every picture the sources hand to a flat picture button, loaded from the resources the program
// links: the button grabbed over a plain background shows the whole picture, its first cell for a
// strip of six and the picture itself for a single one, its pixels other than the background
// being those of the picture and nothing else (a single 16 x 16 picture once showed a sixth of
// itself, a bar 2 pixels wide); no cell is narrower than 8 pixels.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/images/GraphiqueRessource.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <cstdlib>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The buttons of the screens, dialogs, title bands, lists and the main window.
const char* const KImagesBoutons[] = {
    "Btn3Points", "Btn3PointsPetit", "BtnCoursNonPlaces", "BtnEnvoiCourrier", "BtnEnvoiEmail", "BtnEnvoiSMS",
    "BtnListeVide", "BtnPeriodeSkine", "ClefPourListe", "CrayonPourListe", "PoubellePourListe", "DeployerPourListe",
    "CumulLight", "CumulClair", "CumulMoyen", "CumulFonce", "CumulSombre", "CumulSans", "CumulerListe",
    "choixFamille", "IntervertirColonne", "IntervertirLigneDerriere", "IntervertirLigneDevant",
    "AfficherCours+DemandeReservation", "AfficherCoursGroupe+Promo+TD", "AfficherCoursPromo+TD",
    "AfficherCoursTD+Promo", "AfficherCoursTD+TD", "AssistantSaisieAppreciation", "ContactPourBandeauTitre",
    "CroixPourFermetureFenetre", "FenetreTailleMaximiser", "FenetreTaillePersonnalisee", "MonsieurFiche",
    "OutilsPourBandeauTitre", "PhotoPourBandeauTitre", "PleinEcranPourBandeauTitre", "PunaisePourBandeauTitre",
    "Corbeille", "Duplication", "CorrecteurOrthographe", "InsererImage", "InsererPiedPage", "btnPaysage",
    "btnPortrait", "DeployerDetailLigne", "DestinataireAbsences", "DestinataireEmailParent", "DestinataireSMS",
    "EnvoiCourrier", "EnvoiSMS", "EtudiantQuiGonfle", "PetiteMainQuiGonfle", "FlecheVersLeBasPourListe",
    "FlecheVersLeHautPourListe", "ImpAjuster", "Imp100%", "ImpPageDerniere", "ImpPagePrecedente", "ImpPagePremiere",
    "ImpPageSuivante", "ImpParametres", "ImpZoom+", "ImpZoom-", "ImpZoomLargeur", "OeilPourScroll",
    "OeilPourScrollInactif", "PassageAuPrecedentPourBandeau", "PassageAuSuivantPourBandeau", "PinceauRouge",
    "PinceauVert", "PinceauBleu", "PinceauBleuClair", "SexeMars", "SexeVenus", "SystemeOuvrir", "SystemeRouvrir",
    "SystemeRechercher", "SystemeEnregistrer", "SystemeImprimer", "SystemeEnvoiEmail", "SystemeEnvoiCourrier",
    "SystemeEnvoiEtiquette", "SystemeEnvoiSMS", "TriPourParametres", "VerrouillerApplicationDeverrouiller", "crayon"
};

// The displays' buttons of the tabs' bars (each display's picture, a strip of six).
const char* const KImagesAffichages[] = {
    "AffichageAffectation", "AffichageProfilAutorisation", "AffichageUtilisateursBase", "AFFICHAGECURSUS",
    "AFFICHAGEELEVE", "AFFICHAGEEQUIPEPEDAGOGIQUE", "AFFICHAGEGROUPE", "AFFICHAGEMODULE", "AFFICHAGEPLANNING",
    "AffichageAppelNonFaits", "AffichageAppelObligatoire", "AffichageContenus", "AffichageContrainteMatiere",
    "AffichageContrainteRessource", "AffichageCourriersEnvoyes", "AffichageCoursManques", "AffichageDebutDesCours",
    "AffichageDecompteHoraire", "AffichageEmploiDuTemps", "AffichageFeuilleDAppel", "AffichageFiche",
    "AffichageLettreType", "AffichageLienEntreParties", "AffichageListe", "AffichageListeCCCA",
    "AffichageListeDesCoursDeRessource", "AffichageMatieresPerso", "AffichageParties",
    "AffichagePlanningHebdomadaire", "AffichageRealiseParSemaine", "AffichageRecapAbsRetard",
    "AffichageRechercheSalle", "AffichageSMSType", "AffichageSaisieParEleve", "AffichageSemainePresence",
    "AffichageSmsEnvoyes", "AffichageStatistiques", "AffichageSuiviDesDemandes", "AffichageTableau",
    "AffichageTempsNonUtilise", "AffichageVolumeHoraireMatiereSemaine"
};

const QRgb KFond = qRgb(1, 120, 3);

bool Proches(QRgb A, QRgb B)
{
    return std::abs(qRed(A) - qRed(B)) <= 8 && std::abs(qGreen(A) - qGreen(B)) <= 8 && std::abs(qBlue(A) - qBlue(B)) <= 8;
}

// What the button shows of ANom over the background, compared pixel by pixel with the picture.
void VerifierBouton(const char* ANom)
{
    SCOPED_TRACE(ANom);
    const QString nom = QString::fromLatin1(ANom);
    const QImage picture = ChargerGraphiqueRessource(TypeClasseGraphique::Png, nom).convertToFormat(QImage::Format_ARGB32);
    ASSERT_NE(picture.size(), QSize(2, 2)) << "the placeholder of a missing picture";
    const bool bande = EstBandeDeSixCellules(picture);
    const QImage attendue = bande ? picture.copy(0, 0, picture.width() / 6, picture.height()) : picture;
    ASSERT_GE(attendue.width(), 8) << "a cell narrower than 8 pixels";

    QWidget fond;
    QPalette palette = fond.palette();
    palette.setColor(QPalette::Window, QColor(KFond));
    fond.setPalette(palette);
    fond.setAutoFillBackground(true);
    fond.resize(attendue.width() + 20, attendue.height() + 20);
    auto* bouton = FairePossede<TSXFlatBoutonImage>(&fond).release(); // owned by the background
    bouton->AffecterGlyphDepuisRessourcePng(nom);
    bouton->move(10, 10);
    fond.show();
    QApplication::processEvents();
    ASSERT_EQ(bouton->size(), attendue.size()) << "the button is one whole cell";
    const QImage vue = fond.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int differents = 0, montres = 0, opaques = 0;
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x) {
            const QRgb vu = vue.pixel(x, y);
            const QPoint p(x - 10, y - 10);
            if (!attendue.rect().contains(p)) {
                differents += vu == KFond ? 0 : 1;
                continue;
            }
            const QRgb a = attendue.pixel(p);
            const bool transparent = qAlpha(a) == 0 || (a & 0xFFFFFFu) == 0xFF00FFu;
            if (qAlpha(a) == 255 && !transparent) {
                ++opaques;
                montres += Proches(vu, a) ? 1 : 0;
            } else if (transparent)
                differents += vu == KFond ? 0 : 1;
        }
    EXPECT_GT(opaques, 0);
    EXPECT_EQ(montres, opaques) << "pixels of the picture not shown";
    EXPECT_EQ(differents, 0) << "pixels drawn where the picture has none";
}

} // namespace

TEST(BoutonsImagesRessources, ChaqueBoutonMontreTouteSonImage)
{
    // The list of absent pictures is the process's: what a test run before this one asked for is
    // no concern of this one.
    (void)PrendreGraphiquesAbsents();
    for (const char* nom : KImagesBoutons)
        VerifierBouton(nom);
    for (const char* nom : KImagesAffichages)
        VerifierBouton(nom);
    const QStringList absentes = PrendreGraphiquesAbsents();
    EXPECT_TRUE(absentes.isEmpty()) << absentes.join(u' ').toStdString();
}
