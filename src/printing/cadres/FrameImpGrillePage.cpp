/*
 * Edits the page settings of a report: margins, header items, title, grid footer and page footer.
 * The report's options are the single store: handlers write into them, and ActualiserVisualisation
 * sends the sketch what it reads there, not what the widgets show. A margin goes from a click
 * through SaisirMarge to AppliquerSaisieMarge, which bounds it, stores it, displays it and tells
 * the host. Init must come first, since the handlers do nothing without a report. For an HTML
 * publication the margins are reset and the header items switched off.
 */
#include "printing/cadres/FrameImpGrillePage.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/TypesListe.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/BornesMemo.h"
#include "printing/cadres/EvenementsCadre.h"
#include "printing/cadres/FrameImpPageTitre.h"
#include "printing/cadres/Messages.h"
#include "printing/cadres/TaillesCadres.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/communs/OptionsImprimableGrilleOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/AccesRapport.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orv {

using namespace cadres;

namespace {

constexpr double MargeParDefautCm = 1.0;

// The locale is fixed to French whatever the system uses, so 1.5 is written 1,50. QLocale formats
// a double, hence the cast.
QString TexteMarge(long double AValeur)
{
    return QLocale(QLocale::French).toString(double(AValeur), 'f', 2);
}

} // namespace

TFrameImpGrillePage::TFrameImpGrillePage(QWidget* AParent) : TSXSkinFrame(AParent)
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto* haut = new QHBoxLayout();
    disposition->addLayout(haut);

    GroupBoxMarges = FairePossede<TSXSkinGroupBox>(this).release();
    auto* marges = new QGridLayout(GroupBoxMarges);
    marges->setContentsMargins(6, 16, 6, 4);
    // The field is read-only: releasing the left button on it opens an editor through SaisirMarge,
    // so a typed figure is bounded before it appears here. The side is copied into the handler,
    // which outlives this local function.
    auto creerMarge = [&](QLabel*& ALabel, TSXbsSkinEdit*& AEdit, TCoteMarge ACote, int ALigne, int AColonne) {
        ALabel = new QLabel(GroupBoxMarges);
        AEdit = FairePossede<TSXbsSkinEdit>(GroupBoxMarges).release();
        AEdit->setReadOnly(true);
        AEdit->setFixedWidth(50);
        marges->addWidget(ALabel, ALigne, AColonne);
        marges->addWidget(AEdit, ALigne, AColonne + 1);
        SurRelachementGauche(AEdit, [this, ACote] { SaisirMarge(ACote); });
    };
    creerMarge(LabelMargeHaut, EditMargeHaut, TCoteMarge::Haut, 0, 0);
    creerMarge(LabelMargeBas, EditMargeBas, TCoteMarge::Bas, 0, 2);
    creerMarge(LabelMargeGauche, EditMargeGauche, TCoteMarge::Gauche, 1, 0);
    creerMarge(LabelMargeDroite, EditMargeDroite, TCoteMarge::Droite, 1, 2);
    haut->addWidget(GroupBoxMarges);

    GroupBoxEntete = FairePossede<TSXSkinGroupBox>(this).release();
    auto* entete = new QGridLayout(GroupBoxEntete);
    entete->setContentsMargins(6, 16, 6, 4);
    CheckBoxEnteteDate = FairePossede<TSXSkinCheckBox>(GroupBoxEntete).release();
    CheckBoxEntetePage = FairePossede<TSXSkinCheckBox>(GroupBoxEntete).release();
    CheckBoxEnteteBase = FairePossede<TSXSkinCheckBox>(GroupBoxEntete).release();
    CheckBoxEnteteEtab = FairePossede<TSXSkinCheckBox>(GroupBoxEntete).release();
    entete->addWidget(CheckBoxEnteteDate, 0, 0);
    entete->addWidget(CheckBoxEntetePage, 0, 1);
    entete->addWidget(CheckBoxEnteteBase, 1, 0);
    entete->addWidget(CheckBoxEnteteEtab, 1, 1);
    haut->addWidget(GroupBoxEntete);
    // A pointer to member lets one handler serve four flags. The options are fetched from FRapport
    // at each click, so the boxes follow the report of the latest Init.
    auto caseEntete = [this](TSXSkinCheckBox* ACase, bool TOptionsRapport::*AChamp) {
        ACase->OnClick = [this, ACase, AChamp](TSXCustomCBRB&) {
            if (!FRapport)
                return;
            FRapport->Options().*AChamp = ACase->Checked();
            ActualiserVisualisation();
        };
    };
    caseEntete(CheckBoxEnteteDate, &TOptionsRapport::AvecDate);
    caseEntete(CheckBoxEntetePage, &TOptionsRapport::AvecPage);
    caseEntete(CheckBoxEnteteBase, &TOptionsRapport::AvecBase);
    caseEntete(CheckBoxEnteteEtab, &TOptionsRapport::AvecEtab);

    PanelTitreGrille = FairePossede<TSXSkinPanel>(this).release();
    PanelTitreGrille->SetBevelOuter(TBevelCut::bvNone);
    auto* titre = new QVBoxLayout(PanelTitreGrille);
    titre->setContentsMargins(0, 0, 0, 0);
    FFramePageTitre = FairePossede<TFrameImpPageTitre>(PanelTitreGrille).release();
    titre->addWidget(FFramePageTitre);
    disposition->addWidget(PanelTitreGrille);

    GroupBoxPiedDeGrille = FairePossede<TSXSkinGroupBox>(this).release();
    auto* piedGrille = new QVBoxLayout(GroupBoxPiedDeGrille);
    piedGrille->setContentsMargins(6, 16, 6, 4);
    EditPiedGrille = FairePossede<TSXSkinMemo>(GroupBoxPiedDeGrille).release();
    EditPiedGrille->setLineWrapMode(QPlainTextEdit::NoWrap);
    EditPiedGrille->setFixedHeight(24);
    BornerMemo(EditPiedGrille, 1, 80);
    piedGrille->addWidget(EditPiedGrille);
    disposition->addWidget(GroupBoxPiedDeGrille);

    PanelPiedDePage = FairePossede<TSXSkinPanel>(this).release();
    PanelPiedDePage->SetBevelOuter(TBevelCut::bvNone);
    auto* piedPage = new QVBoxLayout(PanelPiedDePage);
    piedPage->setContentsMargins(0, 0, 0, 0);
    GBPiedDePage = FairePossede<TSXSkinGroupBox>(PanelPiedDePage).release();
    auto* gbPied = new QVBoxLayout(GBPiedDePage);
    gbPied->setContentsMargins(6, 16, 6, 4);
    SXMemoPied = FairePossede<TSXSkinMemo>(GBPiedDePage).release();
    SXMemoPied->setLineWrapMode(QPlainTextEdit::NoWrap);
    SXMemoPied->SetScrollBars(TScrollStyle::ssHorizontal);
    BornerMemo(SXMemoPied, 13, 150);
    gbPied->addWidget(SXMemoPied);
    piedPage->addWidget(GBPiedDePage);
    disposition->addWidget(PanelPiedDePage, 1);

    QObject::connect(SXMemoPied, &QPlainTextEdit::textChanged, this, [this] {
        if (!FRapport)
            return;
        FRapport->Options().Pied = SXMemoPied->toPlainText().split(QLatin1Char('\n'));
        // Splitting an empty text gives a list of one empty line, not an empty list, so that case
        // is cleared apart.
        if (SXMemoPied->toPlainText().isEmpty())
            FRapport->Options().Pied.clear();
        ActualiserVisualisation();
    });
    // Only stored, without a redraw: ActualiserVisualisation sends nothing about the grid footer
    // to the sketch.
    QObject::connect(EditPiedGrille, &QPlainTextEdit::textChanged, this, [this] {
        if (FRapport)
            DonnerOptionsGrille(*FRapport).PiedGrilles = EditPiedGrille->toPlainText();
    });
}

// The report and the sketch are kept by address and must stay alive while the frame is in use; the
// sketch may be null. The loading below reads FPubliHTML and notifies the host, so the fields are
// set first and the callback must be ready to run before Init returns.
void TFrameImpGrillePage::Init(TRapport& ARapport, TSXSkinImpressionPrevi* AVisualisation, bool AEstPubliHTML,
                               std::function<void()> AProcActualisationMarge, TypeGenreRessourceGrille AGenre,
                               const QString& AIdAffichageCourant)
{
    FRapport = &ARapport;
    FVisualisation = AVisualisation;
    FPubliHTML = AEstPubliHTML;
    FProcActualisationMarge = std::move(AProcActualisationMarge);

    GroupBoxMarges->SetCaption(EntreBlancs(Txt_(u"EcrImpressionEmploiMargesCm")));
    LabelMargeDroite->setText(AvecDeuxPoints(Txt_(u"SupConstDroite1")));
    LabelMargeBas->setText(AvecDeuxPoints(Txt_(u"SupConstBas1")));
    LabelMargeGauche->setText(AvecDeuxPoints(Txt_(u"SupConstGauche1")));
    LabelMargeHaut->setText(AvecDeuxPoints(Txt_(u"SupConstHaut1")));
    GroupBoxEntete->SetCaption(EntreBlancs(Txt_(u"EcrImpressionEmploiCompositionEntete")));
    CheckBoxEnteteDate->SetCaption(Txt_(u"EcrImpressionEmploiDateEtHeure"));
    CheckBoxEntetePage->SetCaption(Txt_(u"EcrImpressionEmploiNumeroPage"));
    CheckBoxEnteteBase->SetCaption(Txt_(u"EcrImpressionEmploiNomBase"));
    CheckBoxEnteteEtab->SetCaption(Txt_(u"EcrImpressionEmploiNomEtablissement"));
    GBPiedDePage->SetCaption(EntreBlancs(Txt_(u"SupConstPied_de_page3")));
    GroupBoxPiedDeGrille->SetCaption(EntreBlancs(Txt_(u"EcrImpressionEmploiPiedGrille")));

    // Has to precede ActualiserAffichageAvecOptions, which asks the title frame to reload.
    FFramePageTitre->Init(DonnerOptionsGrilleOV(ARapport).OptionsTitre, AGenre, AEstPubliHTML, AIdAffichageCourant);
    ActualiserAffichageAvecOptions();
    // A publication has no page of its own: the title goes to the top.
    GroupBoxMarges->setVisible(!FPubliHTML);
    GroupBoxEntete->setVisible(!FPubliHTML);
    ActualiserVisualisation();
    TaillerControles(this);
}

// Returns the report's own margins, so a SetMarge on the result changes the report at once.
// FRapport is not tested: callers must have done so.
TMarges& TFrameImpGrillePage::Marges() const
{
    return FRapport->Options().MargesPage;
}

TSXbsSkinEdit* TFrameImpGrillePage::EditMarge(TCoteMarge ACote) const
{
    switch (ACote) {
    case TCoteMarge::Gauche:
        return EditMargeGauche;
    case TCoteMarge::Haut:
        return EditMargeHaut;
    case TCoteMarge::Droite:
        return EditMargeDroite;
    case TCoteMarge::Bas:
        break;
    }
    return EditMargeBas;
}

// Smallest margin the target can print, in the same unit as the margins. Without a report or a
// target it is 0.
long double TFrameImpGrillePage::NonImprimable(TCoteMarge ACote) const
{
    const TCibleRapport* cible = FRapport ? FRapport->CibleRapport() : nullptr;
    return cible ? cible->Options().MargesNonImprimable.Marge(int(ACote)) : 0.0L;
}

// Reads the value back from the options, so the field shows the margin kept after bounding, not
// the figure typed.
void TFrameImpGrillePage::AfficherMarge(TCoteMarge ACote)
{
    EditMarge(ACote)->setText(TexteMarge(Marges().Marge(int(ACote))));
}

// For a publication the header flags are cleared in the report's options themselves, before the
// boxes are loaded from them.
void TFrameImpGrillePage::ActualiserAffichageAvecOptions()
{
    if (!FRapport)
        return;
    TOptionsRapport& options = FRapport->Options();
    if (FPubliHTML) {
        options.AvecBase = false;
        options.AvecDate = false;
        options.AvecPage = false;
        options.AvecEtab = false;
    }
    ActualiserMarges();
    CheckBoxEnteteDate->InitialiserChecked(options.AvecDate);
    CheckBoxEntetePage->InitialiserChecked(options.AvecPage);
    CheckBoxEnteteBase->InitialiserChecked(options.AvecBase);
    CheckBoxEnteteEtab->InitialiserChecked(options.AvecEtab);
    {
        // setPlainText emits textChanged, whose handler would write the text just read back into
        // the options and redraw. The blocker prevents this until the end of the block.
        const QSignalBlocker bloqueur(SXMemoPied);
        SXMemoPied->setPlainText(options.Pied.join(QLatin1Char('\n')));
    }
    {
        const QSignalBlocker bloqueur(EditPiedGrille);
        EditPiedGrille->setPlainText(DonnerOptionsGrille(*FRapport).PiedGrilles);
    }
    FFramePageTitre->ActualiserAffichageAvecOptions();
    ActualiserVisualisation();
}

// Raises only margins narrower than the non-printable area: 0.30 stored against 0.42 required
// becomes 0.42, while 1.00 is merely displayed. A publication takes the reset instead, which
// redraws and notifies by itself.
void TFrameImpGrillePage::ActualiserMarges()
{
    if (!FRapport)
        return;
    if (FPubliHTML) {
        ReinitialiserMarges();
        return;
    }
    for (TCoteMarge cote : {TCoteMarge::Bas, TCoteMarge::Haut, TCoteMarge::Gauche, TCoteMarge::Droite}) {
        const long double minimum = NonImprimable(cote);
        // tvAucune leaves the focus alone. Each corrected margin notifies the host on top of the
        // final Notifier, so the callback may run several times in a row.
        if (Marges().Marge(int(cote)) < minimum)
            AppliquerSaisieMarge(cote, double(minimum), TypeToucheDeValidation::tvAucune);
        else
            AfficherMarge(cote);
    }
    ActualiserVisualisation();
    Notifier();
}

// Keeps the larger of the default and the non-printable width: 0.42 gives 1.00, 1.20 gives 1.20.
// Writing through SetMarge rather than AppliquerSaisieMarge means one redraw and one notification
// for the four sides.
void TFrameImpGrillePage::ReinitialiserMarges()
{
    if (!FRapport)
        return;
    for (TCoteMarge cote : {TCoteMarge::Droite, TCoteMarge::Gauche, TCoteMarge::Haut, TCoteMarge::Bas}) {
        Marges().SetMarge(int(cote), std::max(NonImprimable(cote), (long double)MargeParDefautCm));
        AfficherMarge(cote);
    }
    ActualiserVisualisation();
    Notifier();
}

// The editor starts from the stored margin, not from the field's text, which is rounded to two
// decimals. When SaisirReel returns false, nothing is stored.
void TFrameImpGrillePage::SaisirMarge(TCoteMarge ACote)
{
    if (!FRapport)
        return;
    TSXbsSkinEdit* edit = EditMarge(ACote);
    double valeur = double(Marges().Marge(int(ACote)));
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    if (SaisirReel(edit->parentWidget(), edit->geometry(), false, 0, 99, 2, true, true, nullptr, touche, valeur, false,
                   QString()))
        AppliquerSaisieMarge(ACote, valeur, touche);
}

// The paper limit is applied before the non-printable minimum, which therefore wins if they
// conflict. The value is stored before AfficherMarge, which reads the options, and the host is
// told last.
void TFrameImpGrillePage::AppliquerSaisieMarge(TCoteMarge ACote, double AValeur, TypeToucheDeValidation AToucheFinale)
{
    if (!FRapport)
        return;
    // Both margins of an axis together leave at least a third of the paper's smaller side.
    long double valeur = AValeur;
    const QSize papier = FRapport->TaillePapier();
    const int cotePapier = std::min(papier.width(), papier.height());
    // Without a paper size the limit would be 0 and push the value down to zero or below, so it is
    // skipped. For a smaller side of 2100 the limit is 2100 / 300 * 2 = 14 cm: an entry of 10
    // opposite a margin of 5 is cut to 9.
    if (cotePapier > 0) {
        const long double limite = (long double)cotePapier / 300.0L * 2.0L;
        // Relies on opposite sides being two apart in TCoteMarge: 0 pairs with 2, 1 with 3.
        // Reordering the enumeration would measure a margin against the wrong side.
        const TCoteMarge opposee = TCoteMarge((int(ACote) + 2) % 4);
        const long double autre = Marges().Marge(int(opposee));
        if (valeur + autre > limite)
            valeur = limite - autre;
    }
    // Also catches an opposite margin already over the limit: 15 against 14 leaves -1 here, which
    // is raised to the non-printable width.
    valeur = std::max(valeur, NonImprimable(ACote));
    Marges().SetMarge(int(ACote), valeur);
    AfficherMarge(ACote);
    ActualiserVisualisation();
    // Forward Tab goes through top, bottom, left and right, then on to the first header box. After
    // any other key the focus is not moved here.
    if (AToucheFinale == TypeToucheDeValidation::tvTabulationAvant) {
        switch (ACote) {
        case TCoteMarge::Haut:
            EditMargeBas->setFocus();
            break;
        case TCoteMarge::Bas:
            EditMargeGauche->setFocus();
            break;
        case TCoteMarge::Gauche:
            EditMargeDroite->setFocus();
            break;
        case TCoteMarge::Droite:
            CheckBoxEnteteDate->setFocus();
            break;
        }
    }
    Notifier();
}

void TFrameImpGrillePage::ActualiserVisualisation()
{
    if (!FVisualisation || !FRapport)
        return;
    const TOptionsRapport& options = FRapport->Options();
    const TMarges& m = options.MargesPage;
    // Turns centimetres into whole millimetres, halves rounded away from zero: 1.25 gives 12.5,
    // then 13.
    auto mm = [](long double ACm) { return int32_t(std::lround(double(ACm) * 10.0)); };
    FVisualisation->SetMargeGauche(mm(m.Gauche()));
    FVisualisation->SetMargeDroite(mm(m.Droite()));
    FVisualisation->SetMargeHaut(mm(m.Haut()));
    FVisualisation->SetMargeBas(mm(m.Bas()));
    // The sketch gets just the first line, and first() may not be called on an empty list.
    FVisualisation->SetLibellePiedDePage(options.Pied.isEmpty() ? QString() : options.Pied.first());
    // Masked here as well as on loading, so a publication's sketch omits these items even if the
    // flags are set again later.
    FVisualisation->SetAfficheLaDate(options.AvecDate && !FPubliHTML);
    FVisualisation->SetAfficheLeNumeroPage(options.AvecPage && !FPubliHTML);
    FVisualisation->SetAfficheNomDeLabase(options.AvecBase && !FPubliHTML);
    FVisualisation->SetAfficheNomEtablissement(options.AvecEtab && !FPubliHTML);
    FVisualisation->Rafraichir();
}

// Calling an empty std::function throws, so the test lets a host do without a callback.
void TFrameImpGrillePage::Notifier()
{
    if (FProcActualisationMarge)
        FProcActualisationMarge();
}

} // namespace orv
