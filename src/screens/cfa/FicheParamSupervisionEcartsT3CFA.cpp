/*
 * Fills the dialog with one group box holding two sets of three radio buttons, one for the week
 * limit and one for the reading of the remaining volume. The constructor stacks the rows downwards
 * with a shared offset, checks the buttons that match the current settings of FMonde, then wires
 * each button to write its own ordinal back. The arrays are indexed by enum ordinal and not by
 * place on screen, and the two accessors rely on that.
 */
#include "screens/cfa/FicheParamSupervisionEcartsT3CFA.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/dialogues/ControleNomme.h"

#include <QLabel>

#include <memory>

namespace orv {

namespace {

constexpr int KSupLargeurClient = 409;
constexpr int KSupHauteurLigne = 20;
constexpr int KSupPas = 24;

} // namespace

TFicheParamSupervisionEcartsT3CFA::TFicheParamSupervisionEcartsT3CFA(IMondeListesProfesseursCFA& AMonde,
                                                                     QWidget* AParent)
    : TFicheOptionsListesCFA(AMonde, QStringLiteral("FicheParamSupervisionEcartsT3CFA"),
                             Txt_(u"EcrParamSupervisionEcartsT3CFATitre"), AParent)
{
    QWidget* client = Client();
    const int largeurGroupe = KSupLargeurClient - 2 * KBord;
    TSXSkinGroupBox* groupe = Groupe();
    int y = KHautTitreGroupe;
    // Both lambdas advance y by reference, so the order of the calls below is the order of the
    // rows on screen.
    const auto label = [&](const char* ANom, const char16_t* ACle) {
        auto* l = new QLabel(Txt_(ACle), groupe); // owned by the group
        l->setObjectName(QString::fromLatin1(ANom));
        l->setGeometry(KBord, y, largeurGroupe - 2 * KBord, KSupHauteurLigne);
        y += KSupPas;
    };
    const auto bouton = [&](const char* ANom, const char16_t* ACle, int AGroupe) {
        auto* b = ControleNomme<TSXSkinRadioButton>(groupe, ANom); // owned by the group
        b->SetCaption(Txt_(ACle));
        // The six buttons share one parent; the index, 1 for weeks and 2 for volumes, is what
        // tells the two sets apart.
        b->SetGroupeIndex(AGroupe);
        b->setGeometry(2 * KBord, y, largeurGroupe - 3 * KBord, KSupHauteurLigne);
        y += KSupPas;
        return b;
    };
    label("LabelRealise", u"EcrParamQuotiteCFACheckBoxRealise");
    FSemaines[0] = bouton("RBSemainePrecedente", u"EcrParamQuotiteCFARBSemainePrecedente", 1);
    FSemaines[1] = bouton("RBSemaineCourante", u"EcrParamQuotiteCFARBSemaineCourante", 1);
    FSemaines[2] = bouton("RBSemaineFiltre", u"EcrParamQuotiteCFARBSemaineFiltre", 1);
    label("LabelVolumeRestant", u"EcrParamQuotiteCFALabelVolumeRestant");
    // The workload plan comes first, then the programmed volume.
    FVolumes[1] = bouton("RBVolumeRestantTheorique", u"EcrParamQuotiteCFARBVolumeRestantTheorique", 2);
    FVolumes[0] = bouton("RBVolumeRestantProgramme", u"EcrParamQuotiteCFARBVolumeRestantProgramme", 2);
    FVolumes[2] = bouton("RBVolumeRestantTheoriqueNonProgramme",
                         u"EcrParamQuotiteCFARBVolumeRestantTheoriqueNonProgramme", 2);
    // The height is known only now: two labels and six buttons have added 8 * 24 = 192 pixels to
    // the starting y.
    groupe->setGeometry(KBord, KBord, largeurGroupe, y + KBord / 2);

    const int semaine = int(FMonde.RealiseSemaine());
    const int volume = int(FMonde.VolumeRestant());
    for (int t = 0; t < 3; ++t) {
        // A setting outside 0 to 2 matches no t and leaves its set unchecked. Each button gets its
        // state before its own handler is attached, so this cannot write the setting back.
        FSemaines[t]->InitialiserChecked(t == semaine);
        FVolumes[t]->InitialiserChecked(t == volume);
        FSemaines[t]->OnClick = [this, t](TSXCustomCBRB&) {
            FMonde.DefinirRealiseSemaine(TypeAffichageRealiseSemaineConcernee(t));
        };
        FVolumes[t]->OnClick = [this, t](TSXCustomCBRB&) {
            FMonde.DefinirVolumeRestant(TypeGenreAffichageVolumeRestant(t));
        };
    }

    const int hautBouton = PlacerBoutonFermer(KSupLargeurClient, 1);
    // The difference between form and client size is the frame, added so that the client area gets
    // the wanted size.
    resize(KSupLargeurClient + width() - client->width(), hautBouton + KHauteurBouton + KBord + height() - client->height());
}

TSXSkinRadioButton* TFicheParamSupervisionEcartsT3CFA::BoutonSemaine(int AOrdinal) const
{
    return AOrdinal >= 0 && AOrdinal < 3 ? FSemaines[AOrdinal] : nullptr;
}

TSXSkinRadioButton* TFicheParamSupervisionEcartsT3CFA::BoutonVolume(int AOrdinal) const
{
    return AOrdinal >= 0 && AOrdinal < 3 ? FVolumes[AOrdinal] : nullptr;
}

} // namespace orv
