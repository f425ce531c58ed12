/*
 * Keeps SMS templates in a map by number and answers the SMS service calls from it. Tests fill the
 * map with SMS, and the screen under test then reads and changes it through the overridden calls.
 * A changing call writes its journal entry first, then answers RefusSMS if one is set, and only
 * then touches the map, so a refused call is journaled but changes nothing. Pick-list answers and
 * absence references are plain fields that the test sets beforehand.
 */
#pragma once
// For tests: the SMS-template part of the displays' world over templates held in memory, laid
// over a host fake (TBase: THoteEcranEssai<IMondeModelesMessages>): each template's record, the
// absences that refer to one, the filter kept, the kind chosen for a new template, and a refusal
// the service calls answer with.
//
//   const uint32_t n = M.SMS("Retard", G::GIM_Parent, CM::CM_Absence, "Votre enfant est absent");
//   M.RefusSMS = QStringLiteral("disque plein");   // the service calls fail with that reason
//
// Service calls are written in Journal ("CreerSMS:<label>", "LibelleSMS:<n>:<label>",
// "TexteSMS:<n>", "DefautSMS:<n>:<0|1>", "SupprimerSMS:<n>").

#include "screens/messagerie/modeles/ModelesSMS.h"
#include "screens/testing/EnregistrementOuVideEssai.h"

#include <QString>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace orv::test {

// TBase supplies Journal and the virtual methods overridden here. Since it is a template
// parameter, Journal must be reached through this-> to be found.
template <class TBase>
class TModelesSMSEssai : public TBase
{
public:
    // Adds a template directly, with no journal entry and no duplicate check, and returns its
    // number. Numbers start at 1 and only grow, so a deleted template's number is not given again.
    uint32_t SMS(const char* ALibelle, TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie, const char* ATexte = "",
                 bool AParDefaut = false, TypeProduitsMessage AProduits = {TypeProduitSarvex::PSX_OV})
    {
        TypeSMSType s;
        s.Libelle = QString::fromUtf8(ALibelle);
        s.Texte = QString::fromUtf8(ATexte);
        s._GenreDestinataire = int32_t(AGenre);
        s._Categorie = int32_t(ACategorie);
        s.ProposeParDefaut = AParDefaut;
        s.ProduitsUtilisateurs = AProduits;
        ModelesSMSEnMemoire[++DernierSMS] = s;
        return DernierSMS;
    }

    std::vector<std::pair<uint32_t, TypeSMSType>> ModelesSMS() override
    {
        std::vector<std::pair<uint32_t, TypeSMSType>> r(ModelesSMSEnMemoire.begin(), ModelesSMSEnMemoire.end());
        // Orders by kind, then category, then label. The map yields ascending numbers and the sort
        // is stable, so equal templates stay in number order. With one kind and category, 1
        // "Retard" and 2 "Absence" come out as 2, 1.
        std::stable_sort(r.begin(), r.end(), [](const auto& A, const auto& B) {
            return std::tie(A.second._GenreDestinataire, A.second._Categorie, A.second.Libelle)
                   < std::tie(B.second._GenreDestinataire, B.second._Categorie, B.second.Libelle);
        });
        return r;
    }
    bool SMSTypeExiste(uint32_t ANumero) override { return ModelesSMSEnMemoire.count(ANumero) != 0; }
    TypeSMSType SMSType(uint32_t ANumero) override { return EnregistrementOuVide(ModelesSMSEnMemoire, ANumero); }
    bool AbsenceRefereSMSType(uint32_t ANumero) override { return AbsencesSMS.count(ANumero) != 0; }

    TStatutOu<uint32_t> CreerSMSType(TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie, const QString& ALibelle,
                                     const TypeOptionsVisibiliteMessage& AOptions) override
    {
        this->Journal << QStringLiteral("CreerSMS:") + ALibelle;
        if (!RefusSMS.isEmpty())
            return TStatutOu<uint32_t>::Echec(RefusSMS);
        // A label may be used once per recipient kind, whatever the category: "Retard" for parents
        // does not prevent "Retard" for students.
        for (const auto& [n, s] : ModelesSMSEnMemoire)
            if (s._GenreDestinataire == int32_t(AGenre) && s.Libelle == ALibelle)
                return TStatutOu<uint32_t>::Echec(QStringLiteral("libellé pris"));
        // SMS takes a char string, so the record is made with an empty label and the QString is
        // set afterwards. The products are SMS's default, PSX_OV alone.
        const uint32_t numero = SMS("", AGenre, ACategorie);
        ModelesSMSEnMemoire[numero].Libelle = ALibelle;
        // The record stores the option set as a number, so it is converted here.
        ModelesSMSEnMemoire[numero]._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptions);
        return numero;
    }
    TStatut ModifierLibelleSMSType(uint32_t ANumero, const QString& ALibelle) override
    {
        // The label is substituted last, so a percent marker typed inside it is not taken for a
        // placeholder.
        this->Journal << QStringLiteral("LibelleSMS:%1:%2").arg(ANumero).arg(ALibelle);
        if (!RefusSMS.isEmpty())
            return TStatut::Echec(RefusSMS);
        // The template itself is left out of the comparison, so giving it the label it already has
        // succeeds.
        for (const auto& [n, s] : ModelesSMSEnMemoire)
            if (n != ANumero && s._GenreDestinataire == ModelesSMSEnMemoire[ANumero]._GenreDestinataire && s.Libelle == ALibelle)
                return TStatut::Echec(QStringLiteral("libellé pris"));
        ModelesSMSEnMemoire[ANumero].Libelle = ALibelle;
        return TStatut::Succes();
    }
    TStatut ModifierTexteSMSType(uint32_t ANumero, const QString& ATexte) override
    {
        this->Journal << QStringLiteral("TexteSMS:%1").arg(ANumero);
        if (!RefusSMS.isEmpty())
            return TStatut::Echec(RefusSMS);
        ModelesSMSEnMemoire[ANumero].Texte = ATexte;
        return TStatut::Succes();
    }
    TStatut ModifierProposeParDefautSMSType(uint32_t ANumero, bool AParDefaut) override
    {
        this->Journal << QStringLiteral("DefautSMS:%1:%2").arg(ANumero).arg(AParDefaut ? 1 : 0);
        if (!RefusSMS.isEmpty())
            return TStatut::Echec(RefusSMS);
        ModelesSMSEnMemoire[ANumero].ProposeParDefaut = AParDefaut;
        return TStatut::Succes();
    }
    TStatut ModifierProposeParDefautSMSTypes(const std::vector<uint32_t>& ANumeros, bool AParDefaut) override
    {
        // Each one's refusal is the shared one answered below.
        for (uint32_t n : ANumeros)
            (void)ModifierProposeParDefautSMSType(n, AParDefaut);
        return RefusSMS.isEmpty() ? TStatut::Succes() : TStatut::Echec(RefusSMS);
    }
    TStatut SupprimerSMSType(uint32_t ANumero) override
    {
        this->Journal << QStringLiteral("SupprimerSMS:%1").arg(ANumero);
        if (!RefusSMS.isEmpty())
            return TStatut::Echec(RefusSMS);
        // AbsencesSMS is not consulted here: the caller has to ask AbsenceRefereSMSType before
        // deleting. An unknown number changes nothing and still succeeds.
        ModelesSMSEnMemoire.erase(ANumero);
        return TStatut::Succes();
    }
    int32_t FiltreSMSTypes() override { return FiltreSMS; }
    void DefinirFiltreSMSTypes(int32_t ALigne) override { FiltreSMS = ALigne; }
    std::optional<size_t> ChoisirGenreSMS(const QStringList& AChoix) override
    {
        // The offered choices are kept for the test to check. The answer is the index set
        // beforehand in GenreSMSChoisi, whatever the choices are.
        GenresSMSProposes = AChoix;
        return GenreSMSChoisi;
    }
    void DefinirListeSMS(TFicheListeSMS* AListe) override { ListeSMSCourante = AListe; }
    TFicheListeSMS* ListeSMS() override { return ListeSMSCourante; }

    std::map<uint32_t, TypeSMSType> ModelesSMSEnMemoire;
    uint32_t DernierSMS = 0;
    // Numbers of the templates an absence refers to, filled by the test.
    std::set<uint32_t> AbsencesSMS;
    // While not empty, it is the failure reason of every create, change and delete call; emptying
    // it lets them succeed again.
    QString RefusSMS;
    int32_t FiltreSMS = 0;
    // The choices the kind pick-list offered, and the one the user picks (none: cancelled).
    QStringList GenresSMSProposes;
    std::optional<size_t> GenreSMSChoisi;
    // Only remembered for ListeSMS, never freed here.
    TFicheListeSMS* ListeSMSCourante = nullptr;
};

} // namespace orv::test
