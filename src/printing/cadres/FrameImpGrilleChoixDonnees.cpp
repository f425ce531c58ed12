/*
 * Shows three radio buttons with the number of resources behind each and remembers which one is
 * taken. Init asks the counter once and keeps the result in FDecompte; it then disables the empty
 * choices, moves a saved choice that covers nothing and fills the labels. After that a click goes
 * through Choisir, which works from the stored counts without counting again. A choice to restore
 * must be set before Init, since Init is what checks it.
 */
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/TaillesCadres.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QGridLayout>
#include <QLabel>

namespace orv {

namespace {

using C = TypeChoixDonneesImp;
using GL = TypeGenreListe;

} // namespace

TFrameImpGrilleChoixDonnees::TFrameImpGrilleChoixDonnees(QWidget* AParent) : TSXSkinFrame(AParent)
{
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(4, 4, 4, 4);
    grille->setHorizontalSpacing(5);
    // Takes the member pointers by reference so that it fills them in. The widgets get the frame
    // as parent, and the raw pointers kept in the members don't own them.
    auto ligne = [&](TSXSkinRadioButton*& ARadio, QLabel*& ALabel, int ALigne) {
        ARadio = FairePossede<TSXSkinRadioButton>(this).release();
        ALabel = new QLabel(this);
        grille->addWidget(ARadio, ALigne, 0);
        grille->addWidget(ALabel, ALigne, 1);
    };
    ligne(RadioButtonSelection, LabelNbSelections, 0);
    ligne(RadioButtonExtraction, LabelNbExtractions, 1);
    ligne(RadioButtonTout, LabelNbTout, 2);
    // The empty third column takes the spare width, which keeps the counts next to their radios.
    grille->setColumnStretch(2, 1);
    LabelNombreDiplomeOuRegroupement = new QLabel(this);
    LabelNombreComposanteOuParties = new QLabel(this);
    // Hidden until Init finds a list of classes, students or groups.
    LabelNombreDiplomeOuRegroupement->hide();
    LabelNombreComposanteOuParties->hide();
    grille->addWidget(LabelNombreDiplomeOuRegroupement, 3, 0, 1, 3);
    grille->addWidget(LabelNombreComposanteOuParties, 4, 0, 1, 3);
    RadioButtonSelection->OnClick = [this](TSXCustomCBRB&) { Choisir(C::impSelection, RadioButtonSelection); };
    RadioButtonExtraction->OnClick = [this](TSXCustomCBRB&) { Choisir(C::impExtraction, RadioButtonExtraction); };
    RadioButtonTout->OnClick = [this](TSXCustomCBRB&) { Choisir(C::impTout, RadioButtonTout); };
}

// Can be called again for another list: counts, enabled states and labels are all computed afresh
// from the arguments, starting from the choice currently held.
void TFrameImpGrilleChoixDonnees::Init(const TDecompteImp& ADecompteur, TypeGenreListe AGenreListe, bool AAvecComposantes,
                                       TProcPreChoixDonnees AProcPreChoixDonnees, std::function<void()> AProcPostChoixDonnees)
{
    FDecompteur = &ADecompteur;
    FGenreListe = AGenreListe;
    FAvecComposantes = AAvecComposantes;
    FProcPreChoixDonnees = std::move(AProcPreChoixDonnees);
    FProcPostChoixDonnees = std::move(AProcPostChoixDonnees);
    // A course or a booking request prints the one resource its grid shows.
    if (AGenreListe == GL::GL_Cours || AGenreListe == GL::GL_DemandeReservation) {
        // Whatever the choice, the count is one. The early return leaves the captions, the enabled
        // states and the saved choice as they were.
        for (const C c : {C::impSelection, C::impExtraction, C::impTout})
            FDecompte.GetDecompteChoix(c).Initialiser(1);
        return;
    }
    RadioButtonSelection->SetCaption(Txt_(u"SupConstSélection2"));
    RadioButtonExtraction->SetCaption(Txt_(u"SupConstExtraction1"));
    RadioButtonTout->SetCaption(Txt_(u"SupConstTout1"));
    // Decides the visibility of the two detail lines; ActualiserLibelles gives them text just for
    // classes and groups, when FAvecComposantes is set.
    const bool composantes = AGenreListe == GL::GL_Classe || AGenreListe == GL::GL_Eleve || AGenreListe == GL::GL_Groupe;
    LabelNombreDiplomeOuRegroupement->setVisible(composantes);
    LabelNombreComposanteOuParties->setVisible(composantes);
    FDecompte = AGenreListe == GL::GL_Eleve ? ADecompteur.CompterEleves() : ADecompteur.CompterRessources(AGenreListe);
    const uint32_t selection = FDecompte.GetDecompteChoix(C::impSelection).Total();
    const uint32_t extraction = FDecompte.GetDecompteChoix(C::impExtraction).Total();
    RadioButtonSelection->setEnabled(selection > 0);
    RadioButtonExtraction->setEnabled(extraction > 0);
    RadioButtonTout->setEnabled(FDecompte.GetDecompteChoix(C::impTout).Total() > 0);
    LabelNbSelections->setEnabled(selection > 0);
    LabelNbExtractions->setEnabled(extraction > 0);

    // With nothing selected and 3 extracted, a saved selection becomes the extraction; with
    // nothing in either it becomes the whole list, even if that is empty too.
    if (FChoixDonnees == C::impSelection && selection < 1)
        FChoixDonnees = extraction >= 1 ? C::impExtraction : C::impTout;
    else if (FChoixDonnees == C::impExtraction && extraction < 1)
        FChoixDonnees = C::impTout;
    // Done after the fallback, so the checked radio matches what ChoixDonnees returns.
    RadioButtonSelection->InitialiserChecked(FChoixDonnees == C::impSelection);
    RadioButtonExtraction->InitialiserChecked(FChoixDonnees == C::impExtraction);
    RadioButtonTout->InitialiserChecked(FChoixDonnees == C::impTout);
    ActualiserLibelles();
    TaillerControles(this);
}

// Gives 0 before Init, when there is no counter yet.
uint32_t TFrameImpGrilleChoixDonnees::NombreRessourcesTotal(TypeGenreListe AGenreListe) const
{
    return FDecompteur ? FDecompteur->NombreRessourcesTotal(AGenreListe) : 0;
}

// The first callback runs while ChoixDonnees still returns the old choice; the second runs once
// the new choice and its labels are in place.
void TFrameImpGrilleChoixDonnees::Choisir(TypeChoixDonneesImp AChoix, QWidget* AControle)
{
    if (AChoix != C::impSelection && FProcPreChoixDonnees)
        FProcPreChoixDonnees(AControle);
    FChoixDonnees = AChoix;
    ActualiserLibelles();
    if (FProcPostChoixDonnees)
        FProcPostChoixDonnees();
}

void TFrameImpGrilleChoixDonnees::ActualiserLibelles()
{
    // Cleared first because the lines below fill them under conditions: otherwise the text of the
    // previous choice could remain.
    LabelNombreDiplomeOuRegroupement->clear();
    LabelNombreComposanteOuParties->clear();
    auto nombre = [this](C AChoix) {
        return QStringLiteral("(%1)").arg(FDecompte.GetDecompteChoix(AChoix).Total());
    };
    LabelNbSelections->setText(nombre(C::impSelection));
    LabelNbExtractions->setText(nombre(C::impExtraction));
    LabelNbTout->setText(nombre(C::impTout));
    if ((FGenreListe == GL::GL_Classe || FGenreListe == GL::GL_Groupe) && FAvecComposantes) {
        // The detail follows the current choice, unlike the three totals above, so it has to be
        // rewritten at each click.
        const uint32_t premier = FDecompte.GetDecompteChoix(FChoixDonnees).GetDecompte(0);
        const QString libelle = LibelleDecompte(premier, FGenreListe == GL::GL_Groupe ? 1 : 2);
        if (!libelle.isEmpty())
            LabelNombreDiplomeOuRegroupement->setText(QString::number(premier) + u' ' + libelle);
        LabelNombreComposanteOuParties->setText(TexteDecomptes(FDecompte, FGenreListe, FChoixDonnees, QStringLiteral(" - "), false));
    }
}

} // namespace orv
