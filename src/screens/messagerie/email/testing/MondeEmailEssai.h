/*
 * Answers the mail window's calls from public maps, flags and counters that a test fills
 * beforehand and reads afterwards. Lookups read the maps directly, while template edits change
 * Modeles, so a later read sees them. Dialog calls show nothing: they add their text to a list or
 * raise a counter, then return an answer prepared by the test. The same object also hands out the
 * SMTP settings, so one instance serves both interfaces. A field changed between two calls takes
 * effect at the next one.
 */
#pragma once
// For tests only: the world of the e-mail window over people, courses, requests and templates
// held in memory. The dialogs answer what the test set and record what they were asked; the mail
// settings point at the test's server.
//
//   test::TMondeEmailEssai m;
//   m.Personnes[{TGenreDestinataire::DestEleve, 1}] = {true, "Durand", "Léa", "lea@ecole.fr"};
//   m.Parametres.NomServeur = "127.0.0.1"; m.Parametres.PortIpServeur = serveur.Port();
//
// Threads: one thread, the test's.

#include "mail/envoi/DemandeParametresSmtp.h"
#include "mail/reglages/OptionsEmailCommun.h"
#include "printing/aides/BalisesImpression.h"
#include "screens/messagerie/email/MondeEmail.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace orv::test {

class TMondeEmailEssai : public IMondeEmail, public IDemandeParametresSmtp
{
public:
    TPersonneEmail Personne(TGenreDestinataire AGenre, uint32_t ANumero) override
    {
        // Searched with find so that asking for an unknown person adds no entry; the caller gets a
        // default TPersonneEmail, not an error.
        const auto it = Personnes.find({AGenre, ANumero});
        return it == Personnes.end() ? TPersonneEmail{} : it->second;
    }
    bool ElevesGeres() override { return AvecElevesGeres; }
    // Unlike the lookups through find, operator[] adds an empty list for an unknown resource, so
    // reading can make Eleves grow. MembresDuCours does the same with Membres.
    std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource) override { return Eleves[ARessource]; }
    TMembresCoursEmail MembresDuCours(uint32_t ACours) override { return Membres[ACours]; }
    std::optional<TDemandeurEmail> Demandeur(uint32_t ADemande) override
    {
        // An unknown request gives nullopt, which the caller can tell apart from a known requester
        // whose fields are blank.
        const auto it = Demandeurs.find(ADemande);
        return it == Demandeurs.end() ? std::nullopt : std::optional<TDemandeurEmail>(it->second);
    }
    QString ValeurBalise(TypeGenreBalise AGenre, TypeImpBalise AType, uint32_t ANumero) override
    {
        // All three parts of the key must match; a value set for another number is not found and
        // the tag reads as a null string.
        const auto it = Valeurs.find({AGenre, AType, ANumero});
        return it == Valeurs.end() ? QString() : it->second;
    }

    std::vector<uint32_t> ModelesEmail(TypeCategorieModeleMail ACategorie) override
    {
        // The map is walked by ascending key, so the numbers come out sorted, and templates
        // created here come out in creation order.
        std::vector<uint32_t> n;
        for (const auto& [numero, modele] : Modeles) {
            if (modele.first == ACategorie) {
                n.push_back(numero);
            }
        }
        return n;
    }
    std::optional<TModeleEmail> ModeleEmail(uint32_t ANumero) override
    {
        // The first "second" is the map's value, the other one the template inside the pair, whose
        // first half is the category.
        const auto it = Modeles.find(ANumero);
        return it == Modeles.end() ? std::nullopt : std::optional<TModeleEmail>(it->second.second);
    }
    TStatutOu<uint32_t> CreerModeleEmail(TypeCategorieModeleMail ACategorie, const QString& ALibelle) override
    {
        // Labels are unique across all categories, and the check comes before a number is taken,
        // so a refused creation uses none up.
        if (LibelleUtilise(ALibelle)) {
            return TStatutOu<uint32_t>::Echec(QStringLiteral("Libellé déjà utilisé"));
        }
        // Incremented before use: with the starting value of 100 the first template created is
        // 101, the next 102, and a deleted number is not given again. The assignment below
        // replaces whatever holds the number, so templates placed by a test should stay at 100 or
        // below, or DernierNumero be raised.
        const uint32_t numero = ++DernierNumero;
        Modeles[numero] = {ACategorie, TModeleEmail{ALibelle, {}, {}}};
        return numero;
    }
    TStatut SupprimerModeleEmail(uint32_t ANumero) override
    {
        // erase returns the number of entries removed, 0 or 1 here, which decides between success
        // and failure.
        return Modeles.erase(ANumero) ? TStatut::Succes() : TStatut::Echec(QStringLiteral("Absent"));
    }
    TStatut ModifierLibelleModeleEmail(uint32_t ANumero, const QString& ALibelle) override
    {
        // The number is checked before operator[] is used below, which would otherwise create an
        // empty template under an unknown number.
        if (LibelleUtilise(ALibelle) || !Modeles.count(ANumero)) {
            return TStatut::Echec(QStringLiteral("Libellé déjà utilisé"));
        }
        Modeles[ANumero].second.Libelle = ALibelle;
        return TStatut::Succes();
    }
    TStatut ModifierObjetModeleEmail(uint32_t ANumero, const QString& AObjet) override
    {
        // Counts each call, even one that writes the same text again, so a test can check how
        // often the window saves. The at() below throws std::out_of_range for an unknown number
        // instead of creating a template.
        ++ModificationsObjet;
        Modeles.at(ANumero).second.Objet = AObjet;
        return TStatut::Succes();
    }
    TStatut ModifierTexteModeleEmail(uint32_t ANumero, const QString& ATexte) override
    {
        ++ModificationsTexte;
        Modeles.at(ANumero).second.Texte = ATexte;
        return TStatut::Succes();
    }

    bool AfficherTestMailObjetVide() override { return TestObjetVide; }
    void SetAfficherTestMailObjetVide(bool AValeur) override { TestObjetVide = AValeur; }
    bool FermerFenetreEnvoiAlerteParEMail() override { return FermerApresEnvoi; }
    void SetFermerFenetreEnvoiAlerteParEMail(bool AValeur) override { FermerApresEnvoi = AValeur; }
    // Hands out the member itself, so the window's changes are in Options at once;
    // EnregistrerOptionsEmail only counts the request to save them.
    TOptionsEmailCommun& OptionsEmail() override { return Options; }
    void EnregistrerOptionsEmail() override { ++EnregistrementsOptions; }
    QString RepertoirePDF() override { return DossierPDF; }

    bool TousEnCopieCachee() override { return Parametres.TousEnCopieCachee; }
    IDemandeParametresSmtp& DemandeParametresSmtp() override { return *this; }
    bool DemanderParametresSmtp(TypeParametresSmtp& AParametres) override
    {
        // Counted even when the answer is a refusal. The settings are copied out in both cases, so
        // only the returned value tells the caller whether they were given.
        ++DemandesParametres;
        AParametres = Parametres;
        return AvecParametres;
    }

    void Informer(const QString& AMessage) override { Informations.push_back(AMessage); }
    void Alerter(const QString& AMessage) override { Alertes.push_back(AMessage); }
    TypeReponseEmail ConfirmerAvecCase(const QString& ATitre, const QString& AMessage, const QString& ALibelleCase,
                                       bool& ACoche) override
    {
        Confirmations.push_back(AMessage);
        (void)ATitre;
        (void)ALibelleCase;
        // Overwrites whatever state the caller passed in, and does so whichever answer is
        // returned.
        ACoche = CocherCase;
        // With one answer queued, the first confirmation gets it and the second gets Oui.
        return Reponses.empty() ? TypeReponseEmail::Oui : ReponseSuivante();
    }
    void AfficherProgression(const QString& ATitre) override { Progressions.push_back(ATitre); }
    // Comparing this count with the size of Progressions shows whether each progress display was
    // also hidden.
    void MasquerProgression() override { ++Masquages; }
    QStringList ChoisirFichiers(const QString& ATitre, const QString& AFiltre, const QString& ABouton,
                                const QString& ADossier) override
    {
        (void)ATitre;
        (void)AFiltre;
        (void)ABouton;
        // Only the starting folder is kept. The same FichiersChoisis is returned at each call; it
        // is not used up as Reponses is.
        DossiersFichiers.push_back(ADossier);
        return FichiersChoisis;
    }

    // The kind is part of the key, so a student 1 and a person 1 of another kind are separate
    // entries.
    std::map<std::pair<TGenreDestinataire, uint32_t>, TPersonneEmail> Personnes;
    bool AvecElevesGeres = true;
    std::map<uint32_t, std::vector<uint32_t>> Eleves;
    std::map<uint32_t, TMembresCoursEmail> Membres;
    std::map<uint32_t, TDemandeurEmail> Demandeurs;
    std::map<std::tuple<TypeGenreBalise, TypeImpBalise, uint32_t>, QString> Valeurs;
    std::map<uint32_t, std::pair<TypeCategorieModeleMail, TModeleEmail>> Modeles;
    uint32_t DernierNumero = 100;
    int ModificationsObjet = 0;
    int ModificationsTexte = 0;
    bool TestObjetVide = true;
    bool FermerApresEnvoi = false;
    TOptionsEmailCommun Options;
    int EnregistrementsOptions = 0;
    QString DossierPDF;
    // Read by both TousEnCopieCachee and DemanderParametresSmtp, so the two cannot disagree.
    TypeParametresSmtp Parametres;
    bool AvecParametres = true;
    int DemandesParametres = 0;
    QStringList Informations, Alertes, Confirmations, Progressions;
    int Masquages = 0;
    bool CocherCase = false;
    // The answers of the next confirmations, in order; Yes when none is left.
    std::vector<TypeReponseEmail> Reponses;
    QStringList FichiersChoisis;
    QStringList DossiersFichiers;

private:
    bool LibelleUtilise(const QString& ALibelle) const
    {
        // The comparison is exact, so labels that differ only by case count as different.
        for (const auto& [numero, modele] : Modeles) {
            if (modele.second.Libelle == ALibelle) {
                return true;
            }
        }
        return false;
    }
    TypeReponseEmail ReponseSuivante()
    {
        // Copied before the erase, which would invalidate a reference to the first element.
        // Reponses must not be empty here; ConfirmerAvecCase checks that first.
        const TypeReponseEmail r = Reponses.front();
        Reponses.erase(Reponses.begin());
        return r;
    }
};

} // namespace orv::test
