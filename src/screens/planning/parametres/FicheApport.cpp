/*
 * Shows a small dialog holding one value and, on validation, hands that value to AppliquerApport.
 * SaisirApportProfesseurs creates the form, sets the kind and calls Executer, which loads the
 * initial value through Preparer before showing the form. A click on the value changes
 * FValeurSaisie only; the teachers are untouched until BtnValiderClick. The kind has to be set
 * before Preparer, because it decides the initial value, the label and how the typed text is read.
 */
#include "screens/planning/parametres/FicheApport.h"

#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Exception.h"
#include "values/temps/CustomTime.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>
#include <memory>
#include <optional>

#include "platform/rtl/Possede.h"
#include "screens/planning/parametres/SaisieLigneEnPlace.h"

namespace orv {

namespace {

// The translation of a key, or the French text when the dictionary has none.
QString TexteApport(const IMondeApport& AEnvironnement, QStringView ACle, const QString& ADefaut)
{
    // Both an empty answer and the key itself echoed back count as a missing translation.
    const QString t = AEnvironnement.Traduire(ACle);
    return t.isEmpty() || t == ACle ? ADefaut : t;
}

// Label of a kind of entry. DeuxPoints tells AfficherTextes to append " :" because the text does
// not carry it: "Apport T1" is shown as "Apport T1 :", while "Apport total :" is shown unchanged.
struct TypeLibelleGenreSaisie
{
    // Cle and Defaut only point at string literals, which live as long as the program, so the
    // structure can be returned by value.
    QStringView Cle;
    const char* Defaut;
    bool DeuxPoints;
};

TypeLibelleGenreSaisie LibelleGenre(TypeGenreSaisie AGenre, bool ACFAActive)
{
    switch (AGenre) {
    case TypeGenreSaisie::GS_QuotiteProfesseur:
        return ACFAActive ? TypeLibelleGenreSaisie{u"EcrApporApportTotal", "Apport total :", false}
                          : TypeLibelleGenreSaisie{u"SupConstApport_annuel2", "Apport annuel", true};
    case TypeGenreSaisie::GS_QuotiteHebdoProfesseur: return {u"EcrApporApportHSem", "Apport hebdomadaire", true};
    case TypeGenreSaisie::GS_QuotiteT1Professeur: return {u"EcrApporApportT1", "Apport T1", true};
    case TypeGenreSaisie::GS_QuotiteT3Professeur: return {u"EcrApporApportT3", "Apport T3", true};
    case TypeGenreSaisie::GS_NbMoisProfesseur: return {u"EcrApporNBMoisTravail", "Nombre de mois de travail :", false};
    case TypeGenreSaisie::GS_T1MaxHebdoProfesseur: return {u"EcrApporT1MaxParSemaine", "T1 maximum par semaine", true};
    case TypeGenreSaisie::GS_T1MaxCycleProfesseur: return {u"EcrApporT1MaxParCycle", "T1 maximum par cycle", true};
    case TypeGenreSaisie::GS_QuotiteMensuelProfesseur: return {u"EcrApporApportMensuel", "Apport mensuel", true};
    // Leaves the switch to share the return below, which also serves a value outside the
    // enumeration.
    case TypeGenreSaisie::GS_DureeApportModule: break;
    }
    return {u"EcrApporApportDureeModule", "Durée d'apport du module :", false};
}

// A duration from 0 to the highest integer, or nothing for a text that is not one.
std::optional<int32_t> LireDuree(const QString& ATexte)
{
    try {
        // The result is in minutes: "2h30" gives 150. A negative result leaves the block without
        // returning and ends as nothing, like a text that raises.
        const int32_t minutes = TCustomTime::StringToMinute(ATexte.trimmed());
        if (minutes >= 0)
            return minutes;
    } catch (const Exception&) {
        // Not a duration: the caller refuses the entry with its own message.
    }
    return std::nullopt;
}

// Reads a whole number of months within NombreMoisMin and NombreMoisMax: "12" is taken, "13" and
// "0" are not. The ok flag tells a text that is no number from a real 0, since toInt answers 0 for
// both.
std::optional<int32_t> LireNombreMois(const QString& ATexte)
{
    bool ok = false;
    const int n = ATexte.trimmed().toInt(&ok);
    if (ok && n >= NombreMoisMin && n <= NombreMoisMax)
        return n;
    return std::nullopt;
}

} // namespace

TFicheApport::TFicheApport(QWidget* AParent, IMondeApport& AEnvironnement)
    : TSXSkinFormArrondie(AParent, QStringLiteral("Apport ...")), FEnvironnement(AEnvironnement)
{
    setObjectName(QStringLiteral("TFicheApport"));
    SetCaption(TexteApport(FEnvironnement, u"EcrApporTitre", QStringLiteral("Apport ...")));
    auto* principal = new QHBoxLayout();
    LabelAffecter = new QLabel(
        TexteApport(FEnvironnement, u"EcrApporAffecter1", QStringLiteral("Affecter à la sélection un apport de  :")), Client());
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    LabelAffecter->setFont(police);
    // Provisional text, replaced by the real value when Preparer runs.
    PanelApport = new QPushButton(QStringLiteral("100h00"), Client());
    PanelApport->setObjectName(QStringLiteral("PanelApport"));
    PanelApport->setFixedSize(65, 21);
    PanelApport->setFlat(true);
    QFont gras = PanelApport->font();
    gras.setBold(true);
    PanelApport->setFont(gras);
    principal->addWidget(LabelAffecter);
    principal->addStretch();
    principal->addWidget(PanelApport);
    BtnAnnuler = new QPushButton(TexteApport(FEnvironnement, u"SupConstAnnuler", QStringLiteral("Annuler")), Client());
    BtnValider = new QPushButton(TexteApport(FEnvironnement, u"SupConstValider", QStringLiteral("Valider")), Client());
    for (QPushButton* b : {BtnAnnuler, BtnValider})
        b->setFixedSize(76, 25);
    auto* boutons = new QHBoxLayout();
    boutons->addStretch();
    boutons->addWidget(BtnValider);
    boutons->addWidget(BtnAnnuler);
    auto* disposition = new QVBoxLayout(Client());
    disposition->addLayout(principal);
    disposition->addLayout(boutons);

    QObject::connect(PanelApport, &QPushButton::clicked, this, [this] { PanelApportClick(); });
    QObject::connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { close(); });
    // Closing from the title bar acts like Annuler: FValide stays false, so Executer answers
    // false.
    OnBoutonFermerTitreClick = [this] { close(); };
}

// The value is read before the texts are refreshed, since TexteValeur formats it, and the size is
// adjusted last because the length of the label depends on the kind.
void TFicheApport::Preparer()
{
    FValeurSaisie = FEnvironnement.ValeurInitiale(FGenreSaisie, FEnvironnement.CFAActive());
    SetCaption(TexteApport(FEnvironnement, u"SupConstAffecter", QStringLiteral("Affecter")));
    AfficherTextes();
    adjustSize();
}

// Months are shown as a plain number, the other kinds as a duration in minutes: 10 months give
// "10", 150 minutes give "2h30".
QString TFicheApport::TexteValeur() const
{
    return FGenreSaisie == TypeGenreSaisie::GS_NbMoisProfesseur ? QString::number(FValeurSaisie)
                                                                : TCustomTime::MinuteToString(FValeurSaisie);
}

void TFicheApport::AfficherTextes()
{
    const TypeLibelleGenreSaisie l = LibelleGenre(FGenreSaisie, FEnvironnement.CFAActive());
    QString texte = TexteApport(FEnvironnement, l.Cle, QString::fromUtf8(l.Defaut));
    if (l.DeuxPoints)
        texte += QStringLiteral(" :");
    LabelAffecter->setText(texte);
    PanelApport->setText(TexteValeur());
}

// FValide is cleared first so that a dialog validated once and then cancelled on a second run does
// not answer the earlier true.
bool TFicheApport::Executer()
{
    FValide = false;
    Preparer();
    Afficher();
    return FValide;
}

void TFicheApport::PanelApportClick()
{
    const bool mois = FGenreSaisie == TypeGenreSaisie::GS_NbMoisProfesseur;
    // The same reader checks the text while the input is open and converts it afterwards, so a
    // text that was accepted cannot be understood differently later.
    const auto lire = [mois](const QString& ATexte) { return mois ? LireNombreMois(ATexte) : LireDuree(ATexte); };
    const std::optional<QString> saisie = SaisirTexteEnPlace(
        Client(), PanelApport->geometry(), TexteValeur(), mois ? 2 : 12,
        [&lire](const QString& ATexte) { return lire(ATexte).has_value(); });
    // No text means the input was cancelled: the value and the dialog stay as they were.
    if (!saisie)
        return;
    if (const std::optional<int32_t> valeur = lire(*saisie)) {
        FValeurSaisie = *valeur;
        AfficherTextes();
        BtnValider->setFocus();
    }
}

void TFicheApport::BtnValiderClick()
{
    const TypeResultatApport resultat = AppliquerApport(FEnvironnement, FGenreSaisie, FValeurSaisie);
    // Every teacher that could be changed was; those refused are named.
    if (const QString message = MessageProfesseursNonModifies(FEnvironnement, resultat.NonModifies, resultat.Raison); !message.isEmpty())
        FEnvironnement.Alerter(message);
    // Set even when some teachers were refused: true means that the user validated, not that every
    // change was accepted.
    FValide = true;
    close();
}

// Runs for Valider, Annuler and the title bar alike, so the selected rows are refreshed after a
// cancelled entry too, provided the teachers' tab is the current one.
void TFicheApport::closeEvent(QCloseEvent* AEvent)
{
    if (FEnvironnement.OngletCourant() == QLatin1String("PROFESSEURS"))
        FEnvironnement.MettreAJourLignesSelectionnees();
    TSXSkinFormArrondie::closeEvent(AEvent);
}

bool SaisirApportProfesseurs(IMondeApport& AEnvironnement, TypeGenreSaisie AGenre)
{
    // Gives up ownership of the new form: whoever calls this function receives a plain pointer and
    // must take charge of it.
    const auto classe = [&AEnvironnement](QWidget* AProprietaire) -> QWidget* {
        return FairePossede<TFicheApport>(AProprietaire, AEnvironnement).release();
    };
    IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    // Without a skin manager the form is created directly. In both cases fenetre owns the result
    // and destroys it on every way out, including when it proves not to be a TFicheApport.
    Possede<QWidget> fenetre(gestion ? gestion->CreerFicheSkinnee(classe, nullptr, 1) : classe(nullptr));
    auto* fiche = dynamic_cast<TFicheApport*>(fenetre.get());
    if (!fiche)
        return false;
    fiche->SetGenreSaisie(AGenre);
    return fiche->Executer();
}

} // namespace orv
