#pragma once
// Event journals: notable events (openings and savings of bases, background tasks, exports,
// internal anomalies) go to an HTML journal file that the user opens in a browser, and to the
// system log (syslog; the categories and event identifiers of a Windows event log are kept in
// the messages). TJournaux holds
// both behind IJournauxEvenements, registered in the extension registry.
//
//   IPtr<IJournauxEvenements> j = DonnerExtension<IJournauxEvenements>();
//   if (j) j->TracerEvenement("Sauvegarde", "Informations", "Base sauvée", chemin, 1);
//
// The HTML journal grows by one script line per event. Every argument of the line is escaped as
// a script string (quotes, backslashes, every control character, and < > & so that no text can
// close the script or inject markup); past 1,000,000 bytes the file is copied to a backup, at
// most 10 backups being kept. Journals never raise.
//
// Threads: the journals belong to the user-interface thread; a background task hands its
// events over to it.

#include "core/objet/IPtr.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

QT_FORWARD_DECLARE_CLASS(QIODevice)

namespace orv {

struct IJournalEvenements : virtual IInterface
{
    ORV_INTERFACE("{BE4C30A3-9420-45EA-9283-8518D5A630CE}")
    virtual void TracerEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                                 const QString& ADetail, uint32_t ANiveau) = 0;
    virtual void AjouterCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription,
                                  bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) = 0;
    virtual void Afficher() = 0;
    virtual void ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau) = 0;
};

struct IJournalEvenementsFichier : virtual IJournalEvenements
{
    ORV_INTERFACE("{EA277627-289A-4434-93DA-8AB7513BAA7A}")
    virtual QString GetNomFichier() = 0;
    // The open file, or nothing before the first write.
    virtual QIODevice* GetStream() = 0;
};

enum class TypeGenreJournalEvenement : uint8_t { GJE_HTML, GJE_Windows };

struct IJournauxEvenements : virtual IInterface
{
    ORV_INTERFACE("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}")
    virtual void Initialiser() = 0;
    virtual void TracerEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                                 const QString& ADetail, uint32_t ANiveau) = 0;
    virtual void AjouterCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription,
                                  bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) = 0;
    virtual void ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau) = 0;
    virtual void ModifierActivation(TypeGenreJournalEvenement AGenre, bool AActif) = 0;
    virtual IPtr<IJournalEvenements> GetJournal(TypeGenreJournalEvenement AGenre) = 0;
    virtual QString GetNomFichier(TypeGenreJournalEvenement AGenre) = 0;
    virtual QIODevice* GetStream(TypeGenreJournalEvenement AGenre) = 0;
    virtual void Afficher(TypeGenreJournalEvenement AGenre) = 0;
};

struct TCategorie
{
    QString FIdent;
    QString FNom;
    QString FDescription;
    bool FObligatoire = false;
    uint32_t FNiveauActivation = 0;
    uint32_t FNiveauActivationMax = 0;
};

// A text as the body of a double-quoted script string inside an HTML page.
QString ProtegerTexte(const QString& ATexte);

// How a journal shows a file (the browser, by default); tests replace it.
void DefinirOuvertureDocument(std::function<void(const QString& AChemin)> AProc);

class TJournalEvenementsHTML : public TObjetInterfacable, public virtual IJournalEvenementsFichier
{
public:
    // Folder: ARepertoireSource (the user's application-data folder of the program by default)
    // joined with ARepertoiresJournal; name ANomJournal; extension ".log".
    explicit TJournalEvenementsHTML(const QString& ARepertoireSource = QString(),
                                    const QString& ARepertoiresJournal = QStringLiteral("JournalEvenements"),
                                    const QString& ANomJournal = QStringLiteral("Journal"));
    ~TJournalEvenementsHTML() override;
    ORV_INTERFACES(TObjetInterfacable, IJournalEvenements, IJournalEvenementsFichier)

    void TracerEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                         const QString& ADetail, uint32_t ANiveau) override;
    void AjouterCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription,
                          bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
    void Afficher() override;
    void ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau) override;
    QString GetNomFichier() override;
    QIODevice* GetStream() override;

    QString Repertoire() const;
    int32_t FTailleMax = 1000000;
    int32_t FMaxSauvegardes = 10;

    // The fixed page header (it begins with U+FEFF).
    static QString EnteteHTML();

private:
    bool EstActive(const QString& ACategorie, uint32_t ANiveau) const;
    void InitialiserFichier();
    void OuvrirJournal();
    void Sauvegarder(const QString& AProcessus, const QString& ADate, const QString& AHeure);
    void EcrireEvenement(const QString& AProcessus, const QString& ACategorie, const QString& APriorite,
                         const QString& AInfos, const QString& ADetail, const QString& ADate, const QString& AHeure);
    void Ecrire(const QString& ATexte);

    // The folders, names, categories and the open file, kept out of this header.
    struct TDonnees;
    Possede<TDonnees> FDonnees;
};

// Entry types of the system log.
enum class TypeEvenementWindows : uint8_t { Erreur, Avertissement, Information, SuccesSecurite, EchecSecurite };

// Writes entries of one source to the system log.
class TEventLogger
{
public:
    explicit TEventLogger(const QString& ANomSource) : FNomSource(ANomSource) {}

    void LogMessage(const QString& AMessage, TypeEvenementWindows AEventType, uint32_t AMessageID, uint32_t ACategorie);
    void EcrireMessageErreur(const QString& AMessage, uint32_t AMessageID, uint32_t ACategorie);
    void EcrireMessageAvertissement(const QString& AMessage, uint32_t AMessageID, uint32_t ACategorie);
    void EcrireMessageInformation(const QString& AMessage, uint32_t AMessageID, uint32_t ACategorie);
    void EcrireMessageSuccesSecurite(const QString& AMessage, uint32_t AMessageID, uint32_t ACategorie);
    void EcrireMessageEchecSecurite(const QString& AMessage, uint32_t AMessageID, uint32_t ACategorie);
    // The system log needs no registration of its sources: these do nothing.
    void AjouterClesDeRegistre(const QString&) {}
    void SupprimerClesDeRegistre() {}

    const QString& NomSource() const { return FNomSource; }

    // Where entries go (syslog by default); tests replace it.
    using TSortie = std::function<void(TypeEvenementWindows AType, uint32_t AMessageID, const QString& ASource,
                                       const QString& AMessage)>;
    static void DefinirSortie(TSortie ASortie);

private:
    QString FNomSource;
};

class TJournalEvenementsWindows : public TObjetInterfacable, public virtual IJournalEvenements
{
public:
    TJournalEvenementsWindows(const QString& ARepertoireSource = QString(), const QString& ARepertoiresJournal = QString(),
                              const QString& ANomJournal = QString());
    ORV_INTERFACES(TObjetInterfacable, IJournalEvenements)

    void TracerEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                         const QString& ADetail, uint32_t ANiveau) override;
    void AjouterCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription,
                          bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
    void Afficher() override;
    void ModifierNiveauActivation(const QString&, uint32_t) override {}

    // The entry type of a priority text; unknown texts are errors.
    static TypeEvenementWindows TypeDePriorite(const QString& APriorite);
    uint32_t NumeroCategorie(const QString& AIdent) const { return F_Categories_IDJEW.value(AIdent, 0); }

private:
    QHash<QString, uint32_t> F_Categories_IDJEW;
    Possede<TEventLogger> FEventLogger;
    uint32_t FNombreCat = 0;
};

class TJournaux : public TObjetInterfacable, public virtual IJournauxEvenements
{
public:
    TJournaux();
    ORV_INTERFACES(TObjetInterfacable, IJournauxEvenements)

    // Creates both journals with their defaults; with a folder, the HTML journal goes there.
    void Initialiser() override;
    void InitialiserDans(const QString& ARepertoireSource);
    void TracerEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                         const QString& ADetail, uint32_t ANiveau) override;
    void AjouterCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription,
                          bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
    void ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau) override;
    void ModifierActivation(TypeGenreJournalEvenement AGenre, bool AActif) override;
    IPtr<IJournalEvenements> GetJournal(TypeGenreJournalEvenement AGenre) override;
    QString GetNomFichier(TypeGenreJournalEvenement AGenre) override;
    QIODevice* GetStream(TypeGenreJournalEvenement AGenre) override;
    void Afficher(TypeGenreJournalEvenement AGenre) override;

private:
    std::array<IPtr<IJournalEvenements>, 2> FListeJournalEvenement;
    std::array<bool, 2> FActivation{true, true};
};

} // namespace orv
