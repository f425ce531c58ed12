#pragma once
// For tests: the world of the archive of sent letters over letters held in memory (those of
// TLettresEnvoyeesEssaiDe), each letter's archive bytes (none: unreadable), the tab, the
// settings of each kind, the active weeks over a grid of Monday 31 August 2026, Monday to
// Friday, the archive files missing from the disk, the display engine's selection, the rights,
// and where a letter is printed (Imprimante, one job a letter, or the function the test sets).
//
//   test::TMondeArchivesCourriersEssai M;
//   M.Onglet = QStringLiteral("ETUDIANTS");
//   const uint32_t n = M.Lettre(G::GIM_Etudiant, 1, "Alice", M.Jour(1, 2));
//   M.Archive(n, QStringLiteral("Bonjour Alice"));
//
// Service calls are written in Journal ("Supprimer:<n>", "SupprimerTableau:<n>,<n>",
// "Imprimer:<label>") after the host's entries.

#include "core/objet/MetaClasse.h"
#include "core/serialisation/Stream.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "mail/courrier/Courrier.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/courrier/ImprimableCourrier.h"
#include "platform/rtl/Possede.h"
#include "printing/testing/ImprimanteEssai.h"
#include "screens/messagerie/archives/MondeArchivesCourriers.h"
#include "screens/messagerie/archives/testing/LettresEnvoyeesEssai.h"
#include "screens/testing/HoteEcranEssai.h"

#include <QTextDocument>

#include <functional>
#include <map>
#include <set>

namespace orv::test {

class TMondeArchivesCourriersEssai : public TLettresEnvoyeesEssaiDe<THoteEcranEssai<IMondeArchivesCourriers>>
{
public:
    TMondeArchivesCourriersEssai()
    {
        GrilleEssai = Creer<TParametresTemps>();
        GrilleEssai->FPremiereDate = EncodeDate(2026, 8, 31);
        GrilleEssai->JoursOuvres().SetValeur(JoursLundiAVendredi);
        // A4 at 100 pixels per inch.
        Imprimante.AvecImprimante(100, QSize(827, 1169), TRect{20, 20, 807, 1149});
    }

    // The date of a day (1 Monday) of a school week.
    double Jour(uint32_t ASemaine, int AJour, double AHeure = 0.4) const
    {
        return GrilleEssai->PremiereDate().Valeur() + 7.0 * (ASemaine - 1) + (AJour - 1) + AHeure;
    }

    // The letter's archive: a letter whose body is ATexte.
    void Archive(uint32_t ANumero, const QString& ATexte)
    {
        TCourrierOV l(TContexteRubriques{});
        l.Document()->setPlainText(ATexte);
        l.SetLibelle(LettreEnvoyee(ANumero).LibelleLettreType);
        TMemoryStream flux;
        l.EcrireCourrier(&flux);
        Contenus[ANumero] = flux.Donnees();
    }

    // ---- IMondeArchivesCourriers
    QString OngletCourant() override { return Onglet; }
    TypeReglagesArchiveCourriers Reglages(G AGenre) override { return ReglagesParGenre[AGenre]; }
    void DefinirReglages(G AGenre, const TypeReglagesArchiveCourriers& AReglages) override { ReglagesParGenre[AGenre] = AReglages; }
    TypeDomaine SemainesActives() override { return Semaines; }
    const TParametresTemps& Grille() override { return *GrilleEssai; }
    std::set<uint32_t> FichiersArchivesAbsents() override { return FichiersAbsents; }
    std::vector<uint32_t> LettresEnvoyeesDeFichierExterne(uint32_t ANumeroFichierExterne) override
    {
        std::vector<uint32_t> r;
        for (const auto& [n, l] : Lettres)
            if (l.NumeroFichierExterne == ANumeroFichierExterne)
                r.push_back(n);
        return r;
    }
    std::vector<uint32_t> LettresEnvoyeesSelectionnees() override { return Selection; }
    void PublierLettresEnvoyeesSelectionnees(const std::vector<uint32_t>& ANumeros) override { Selection = ANumeros; }
    bool DroitImpressions() override { return Droit; }
    bool EstAdministrateurDuProfilCourant() override { return Administrateur; }
    TContexteRubriques ContexteRubriques() override { return TContexteRubriques{}; }
    bool LireArchive(uint32_t ANumero, TCourrier& ALettre) override
    {
        ++Lectures;
        const auto it = Contenus.find(ANumero);
        if (it == Contenus.end())
            return false;
        TMemoryStream flux(it->second);
        return ALettre.LireCourrier(&flux);
    }
    bool ImprimerLettre(const TCourrier& ALettre) override
    {
        Journal << QStringLiteral("Imprimer:") + ALettre.Libelle();
        TextesImprimes << ALettre.Document()->toPlainText();
        return Imprimer ? Imprimer(ALettre) : ImprimerCourrier(ALettre, Imprimante);
    }
    TStatut SupprimerLettreEnvoyee(uint32_t ANumero) override
    {
        Journal << QStringLiteral("Supprimer:%1").arg(ANumero);
        if (!RefusSuppression.isEmpty())
            return TStatut::Echec(RefusSuppression);
        Lettres.erase(ANumero);
        return TStatut::Succes();
    }
    TStatut SupprimerLettresEnvoyees(const std::vector<uint32_t>& ANumeros) override
    {
        QStringList numeros;
        for (uint32_t n : ANumeros)
            numeros << QString::number(n);
        Journal << QStringLiteral("SupprimerTableau:") + numeros.join(u',');
        if (!RefusSuppression.isEmpty())
            return TStatut::Echec(RefusSuppression);
        for (uint32_t n : ANumeros)
            Lettres.erase(n);
        return TStatut::Succes();
    }
    void ExecuterSousAttente(const QString& ATexte, const std::function<void()>& ATravail) override
    {
        Attentes << ATexte;
        ATravail();
    }
    std::optional<int32_t> LargeurCatalogueColonne(const QString&, uint8_t) override { return 110; }
    void DefinirListeLettresEnvoyees(TFicheListeLettresEnvoyees* AListe) override { Liste = AListe; }
    TFicheListeLettresEnvoyees* ListeLettresEnvoyees() override { return Liste; }

    QString Onglet = QStringLiteral("ETUDIANTS");
    std::map<G, TypeReglagesArchiveCourriers> ReglagesParGenre;
    TypeDomaine Semaines;
    Possede<TParametresTemps> GrilleEssai;
    std::set<uint32_t> FichiersAbsents;
    std::vector<uint32_t> Selection;
    bool Droit = true;
    bool Administrateur = false;
    std::map<uint32_t, QByteArray> Contenus;
    // Where a letter goes: the recording printer unless the test sets another target.
    TImprimanteEssai Imprimante;
    std::function<bool(const TCourrier&)> Imprimer;
    QStringList TextesImprimes;
    QString RefusSuppression;
    QStringList Attentes;
    int32_t Lectures = 0;
    TFicheListeLettresEnvoyees* Liste = nullptr;
};

} // namespace orv::test
