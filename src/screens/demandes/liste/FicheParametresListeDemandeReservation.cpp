/*
 * Builds a modal-style filter dialog whose two values, the set of states and the recipient filter,
 * start from the constructor's arguments and are changed directly by the boxes' clicks. The
 * constructor creates the boxes first, measures them, lays out the group from those measures, and
 * only then connects the handlers and places the button. Values flow back to the boxes through one
 * method, run at the end of construction and again at every show, so the boxes match the stored
 * values whenever the dialog appears.
 */
#include "screens/demandes/liste/FicheParametresListeDemandeReservation.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"

#include <QLabel>

#include <algorithm>
#include <memory>
#include <vector>

namespace orv {

namespace {

using E = TypeEtatDemandeReservation;

constexpr int KLargeurClient = 320;
constexpr int KBord = 10;
constexpr int KHautTitreGroupe = 22;
constexpr int KHauteurCase = 20;
constexpr int KPasCase = 24;
constexpr int KLargeurBouton = 90;
constexpr int KHauteurBouton = 26;

} // namespace

TFicheParametresListeDemandeReservation::TFicheParametresListeDemandeReservation(
    TypeEnsembleEtatDemandeReservation AEtats, TypeAffichageDestinataireDemandeReservation AAffDest, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FEnsembleEtatDemandeReservation(AEtats),
      FAffichageDestinataireDemandeReservation(AAffDest)
{
    setObjectName(QStringLiteral("FicheParametresListeDemandeReservation"));
    SetCaption(Txt_(u"EcrParametresDemandeReservationTitre"));
    SetAide(false);
    SetMaximiser(false);
    QWidget* client = Client();

    FGroupBox = FairePossede<TSXSkinGroupBox>(client).release(); // owned by the client area
    FGroupBox->setObjectName(QStringLiteral("GroupBox"));
    FGroupBox->SetCaption(Txt_(u"EcrParametresDemandeReservationAffichage"));
    FLabelFiltrerlaliste = new QLabel(Txt_(u"EcrParametresDemandeReservationFiltrerListe"), FGroupBox);
    FLabelFiltrerlaliste->setObjectName(QStringLiteral("LabelFiltrerlaliste"));

    std::vector<TSXSkinCheckBox*> cases;
    // Creation order decides display order: each box made here is appended to cases, and the
    // layout loop below walks that vector from top to bottom.
    const auto creerCase = [&](const char* ANom, const QString& ALibelle) {
        auto* c = ControleNomme<TSXSkinCheckBox>(FGroupBox, ANom); // owned by the group
        c->SetCaption(ALibelle);
        cases.push_back(c);
        return c;
    };
    FCases = CreerCasesEtatsDialogue(creerCase);
    FUniquementLesMiennes = creerCase("SXSkinCheckBoxUniquementLesMiennes",
                                      Txt_(u"EcrParametresDemandeReservationVoirMesDemandesDestinataire"));
    // The dialog is as wide as its longest caption needs (each box takes its caption's width).
    int largeurCases = FLabelFiltrerlaliste->sizeHint().width() - KBord;
    for (const TSXSkinCheckBox* c : cases)
        largeurCases = std::max(largeurCases, c->width());
    // The 3 * KBord covers the boxes' indent of 20 on the left and 10 on the right. A widest box
    // of 350 gives a group of 380 and a client area of 400; a widest box of 200 falls back to the
    // minimum, 300 and 320.
    const int largeurGroupe = std::max(KLargeurClient - 2 * KBord, largeurCases + 3 * KBord);
    const int largeurClient = largeurGroupe + 2 * KBord;
    FLabelFiltrerlaliste->setGeometry(KBord, KHautTitreGroupe, largeurGroupe - 2 * KBord, KHauteurCase);
    int rang = 1;
    for (TSXSkinCheckBox* c : cases)
        c->setGeometry(2 * KBord, KHautTitreGroupe + rang++ * KPasCase, largeurGroupe - 3 * KBord, KHauteurCase);
    // After the loop rang is one more than the number of boxes. With three boxes it is 4: the last
    // box starts at 22 + 72 = 94 and ends at 114, and the group is 22 + 96 + 5 = 123 high.
    FGroupBox->setGeometry(KBord, KBord, largeurGroupe, KHautTitreGroupe + rang * KPasCase + KBord / 2);

    FCases.SuivreDans(FEnsembleEtatDemandeReservation);
    FUniquementLesMiennes->OnClick = [this](TSXCustomCBRB& ACase) {
        FAffichageDestinataireDemandeReservation = ACase.Checked()
                                                       ? TypeAffichageDestinataireDemandeReservation::add_MonGroupeEtMoi
                                                       : TypeAffichageDestinataireDemandeReservation::add_Toutes;
    };

    FBtnFermer = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client area
    FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    FBtnFermer->SetCaption(Txt_(u"SupConstFermer"));
    FBtnFermer->SetModalResult(2);
    FBtnFermer->OnClick = [this] { hide(); };
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the margin.
    const int hautBouton = FGroupBox->geometry().bottom() + 1 + KBord;
    FBtnFermer->setGeometry(largeurClient - KBord - KLargeurBouton, hautBouton, KLargeurBouton, KHauteurBouton);
    SetTailleClient(largeurClient, hautBouton + KHauteurBouton + KBord);
    Cocher();
}

TSXSkinCheckBox* TFicheParametresListeDemandeReservation::CaseEtat(TypeEtatDemandeReservation AEtat) const
{
    return FCases.Case(AEtat);
}

void TFicheParametresListeDemandeReservation::Cocher()
{
    FCases.Cocher(FEnsembleEtatDemandeReservation);
    // The box stands for one value only: anything other than add_MonGroupeEtMoi leaves it clear.
    FUniquementLesMiennes->InitialiserChecked(FAffichageDestinataireDemandeReservation
                                              == TypeAffichageDestinataireDemandeReservation::add_MonGroupeEtMoi);
}

void TFicheParametresListeDemandeReservation::showEvent(QShowEvent* AEvent)
{
    // The boxes are set before the base class handles the show, so a dialog hidden and shown again
    // starts from the current values.
    Cocher();
    TSXSkinFormArrondie::showEvent(AEvent);
}

} // namespace orv
