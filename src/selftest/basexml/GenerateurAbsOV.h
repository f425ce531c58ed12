#pragma once
// The edition's generator of correspondences (`TGenerateurAbsOV`): the fixed masks of reading,
// writing and anonymising, the selection window's choice, the base information of the edition,
// the root "InfoOV", the base files ".orv", and the base of the interface opened and closed
// through the base-file manager. What it needs of the program comes in its environment:
//
//   TEnvironnementGenerateurAbsOV e;
//   e.Selection = [] { return TSelectionBaseXML{QStringLiteral("Cours"), coursChoisis}; };
//   e.ChoisirMasque = [](const QString& ATitre) { return ChoisirInformationsTest(ATitre); };
//   TGenerateurAbsOV generateur(std::move(e));
//
// Threads: the user-interface thread only.

#include "selftest/basexml/GenerateurCorrespondance.h"

#include <functional>
#include <optional>

namespace orv {

// What the user has chosen in the main window: the resource type and its base numbers.
struct TSelectionBaseXML
{
    QString Type = QStringLiteral("Inconnu");
    EnsembleCardinal Res;
};

struct TEnvironnementGenerateurAbsOV
{
    // The current list's choice; none: "Inconnu" and nothing.
    std::function<TSelectionBaseXML()> Selection;
    // The mask the user ticks, under that title; nothing when cancelled (none: cancelled).
    std::function<std::optional<uint16_t>(const QString&)> ChoisirMasque;
    // After a correspondence wrote a base (the displayed weeks, the display's refresh).
    std::function<void()> ApresEcriture;
    // None: the base-file manager's opening and closing in the interface.
    std::function<bool(const QString&)> OuvrirBase;
    std::function<bool()> FermerBase;
};

class TGenerateurAbsOV : public TGenerateurCorrespondance
{
public:
    explicit TGenerateurAbsOV(TEnvironnementGenerateurAbsOV AEnvironnement = {});

    QString GType() const override;
    EnsembleCardinal Res() const override;
    std::unique_ptr<TCorrespondanceBaseXML> GenererParGui(const QString& ATitle) override;
    std::unique_ptr<TCorrespondanceBaseXML> GenererLectureNormale() override;
    std::unique_ptr<TCorrespondanceBaseXML> GenererEcritureNormale() override;
    std::unique_ptr<TCorrespondanceBaseXML> GenererXMLAnonyme() override;
    std::unique_ptr<TInfoBaseXML> GenererInfoBase() override;
    bool FermerBase() override;
    // Opens the base file in the interface; it is not saved by the generator and is closed by
    // FermerBase. False, the failure already shown, when it cannot be opened.
    bool OuvrirBase(const QString& AFichier) override;
    // The courses of the open base that stand on their own (children come with their parent);
    // the empty set for any other type or without an open base.
    EnsembleCardinal ListeRessources(const QString& AType) override;
    QString GetExt() override;
    QString GetNoeudRacine() override;
    QString GetFiltre() override;
    // "Cours": the courses regrouped under a new parent course (mobile, neither fractionable nor
    // cumulable); any other type changes nothing. True.
    bool TestDebug1(const QString& LType, const EnsembleCardinal& LListe) override;

private:
    void MettreAJourSelection() const;
    std::unique_ptr<TCorrespondanceBaseXML> Masquee(uint16_t AMasque) const;

    TEnvironnementGenerateurAbsOV FEnvironnement;
    mutable QString FType;
    mutable EnsembleCardinal FRes;
};

} // namespace orv
