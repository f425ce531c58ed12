#pragma once
// What the student absence list and the list beside the monthly absence grid share: the row's
// absence fields, the hours and template texts of a row, the selection by absences, the
// absences shown, the hints of the template columns and the four questions the mailing screens
// ask before sending letters or SMS. Each list adds its own fill, columns and order.
//
// Edit mode is the shared shape's: the lines keep the order they had when it began, and leaving
// it sorts again.
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "data/lignes/ReconstructionDifferee.h"
#include "domain/eleves/AbsenceEleve.h"
#include "platform/rtl/DateTime.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "screens/listes/etudiants/TextesAbsenceEleve.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orv {

// What every absence row holds; Numero is the absence's article number (0 on a heading).
struct TypeLigneAbsenceEleve : TypeLigneAffichage
{
    TypeAbsenceEleve AbsenceEleve;
    // The student's name as the user's label setting formats it.
    QString Etudiant;
    TDateTime DebutAbsence;
    QString DateEtHeure;
    TDateTime HCours;
    TDateTime HOblig;
    QString StrHCours;
    QString StrHOblig;
    QString ChaineLettres;
    QString ChaineSMS;
    QString Justif;
    bool HeuresCalculee = false;
    // The collation key of the sort column's text.
    QByteArray CleTri;
};

template <class T, class C>
class TAffichageAbsencesEleve : public TAffichageLignes<T, C>
{
    using TMere = TAffichageLignes<T, C>;

public:
    TAffichageAbsencesEleve(IMondeListesEtudiants& AMonde, C AColTri, const TEnsembleColonnesLignes& AColVisibles,
                            int32_t ANombreColonnes)
        : TMere(AColTri, C{}, AColVisibles, ANombreColonnes), FMonde(AMonde)
    {
        this->RubriquesDeployees = &AMonde;
    }

    C ColTri() const { return this->ColTri1(); }
    void SetColTri(C AColonne) { this->SetColTri1(AColonne); }
    const TEnsembleColonnesLignes& ColAbsencesElevesVisibles() const { return this->ColonnesVisibles(); }
    void SetColAbsencesElevesVisibles(const TEnsembleColonnesLignes& AColonnes) { this->SetColonnesVisibles(AColonnes); }

    // ---- Lines

    // The first row of the absence (lowest article number); none when it has no row.
    TArticle<T>* TrouverArticleDAbsenceEleve(uint32_t AAbsence)
    {
        const std::vector<TArticle<T>*> lignes = this->ArticlesDuNumero(AAbsence);
        return lignes.empty() ? nullptr : lignes.front();
    }
    // The rank of the absence's first row (lowest article number); 0 when it has none or that
    // row is folded.
    uint32_t RangDuNumero(uint32_t AAbsence) { return this->IndexTri->RangArticle(TrouverArticleDAbsenceEleve(AAbsence)); }
    // The absences of the lines shown, increasing.
    std::vector<uint32_t> GetAbsencesAffichees()
    {
        std::vector<uint32_t> r;
        for (uint32_t n : this->IndexTri->NumerosArticles())
            if (const TArticle<T>* a = this->GetArticle(n); a && a->Contenu.Numero != 0)
                r.push_back(a->Contenu.Numero);
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }

    // ---- Selection

    std::vector<uint32_t> GetAbsenceElevesSelectionnees() const { return this->GetNumerosSelectionnes(); }
    // The first row of each absence (shown or not).
    void SetSelectionSelonAbsenceEleves(const std::vector<uint32_t>& AAbsences)
    {
        this->Selection().Vider();
        for (uint32_t a : AAbsences)
            this->Selection().Ajouter(TrouverArticleDAbsenceEleve(a));
    }
    uint32_t NombreAbsenceElevesSelectionnees() const { return this->NombreSelectionnes(); }
    // The first selected row, completed; false (ALigne unchanged) when nothing is selected.
    bool GetAbsenceEleveSelectionnee(T& ALigne)
    {
        TArticle<T>* a = this->Selection().Count() > 0 ? this->Selection().Get(0) : nullptr;
        if (!a)
            return false;
        this->CalculerPourAffichageComplet(a);
        return this->TryGet(a->FNumero, ALigne);
    }
    uint32_t NumeroPremiereAbsenceEleveSelectionnee() { return this->NumeroPremierSelectionne(); }

    // ---- Hints of the template columns

    bool AutoriserHint(const QString& ANomColonne, uint32_t) const
    {
        TypeMediaMessage media{};
        return ColonneDeMessage(ANomColonne, media);
    }
    QString GetHint(const QString& ANomColonne, uint32_t ALigne)
    {
        TypeMediaMessage media{};
        T ligne;
        if (!ColonneDeMessage(ANomColonne, media) || !this->GetElementDeRang(ALigne, true, ligne)
            || ligne.FNiveauCumul == NiveauEnteteRubrique)
            return {};
        return TexteModelesMessage(FMonde, ligne.AbsenceEleve, media, true);
    }

    // ---- What the mailing screens ask before sending

    bool AuMoinsUnEltSelectionneEstJustifie() { return UnSelectionne(true); }
    bool AuMoinsUnEltSelectionneNEstPasJustifie() { return UnSelectionne(false); }
    bool AuMoinsUnEltSelectionneAUnModeleMedia(TypeMediaMessage AMedia) const
    {
        // Read from the absence table, not from the rows: the templates may have changed since.
        return AuMoinsUneAbsenceAvecModele(FMonde, GetAbsenceElevesSelectionnees(), AMedia);
    }
    bool AuMoinsUnEltAUnModeleMedia(TypeMediaMessage AMedia)
    {
        return AuMoinsUneAbsenceAvecModele(FMonde, GetAbsencesAffichees(), AMedia);
    }

protected:
    // The template column of that name and its medium; false for another column.
    virtual bool ColonneDeMessage(const QString& ANomColonne, TypeMediaMessage& AMedia) const = 0;

    // The hours missed and their texts, once per row.
    void CalculerHeures(T& ALigne, bool ATiretSiNul) const
    {
        if (ALigne.HeuresCalculee)
            return;
        const TypeHeuresAbsenceEleve heures = FMonde.HeuresAbsence(ALigne.Numero);
        ALigne.HCours = heures.HCours;
        ALigne.HOblig = heures.HOblig;
        ALigne.StrHCours = TexteDureeAbsence(heures.HCours, ATiretSiNul);
        ALigne.StrHOblig = TexteDureeAbsence(heures.HOblig, ATiretSiNul);
        ALigne.HeuresCalculee = true;
    }
    // The span of the absence and the moment it starts.
    void CalculerDateEtHeure(T& ALigne) const
    {
        const TypeAbsenceEleve& a = ALigne.AbsenceEleve;
        ALigne.DateEtHeure = FMonde.TexteIntervalle(a.SemaineDebut, a.PlaceDebut, a.SemaineFin, a.PlaceFin,
                                                    ALigne.DebutAbsence);
    }

    IMondeListesEtudiants& FMonde;
    TReconstructionDifferee FReconstructionAbsences;

private:
    bool UnSelectionne(bool AReglee)
    {
        for (uint32_t n : this->Selection().Numeros())
            if (const TArticle<T>* a = this->GetArticle(n); a && a->Contenu.Numero != 0
                                                            && a->Contenu.AbsenceEleve.Reglee == AReglee)
                return true;
        return false;
    }
};

} // namespace orv
