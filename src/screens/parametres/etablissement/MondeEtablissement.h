#pragma once
// IMondeEtablissement: what the establishment pages of the settings window (identity, letter
// header, students and curricula, SMS) need of the session around them: the connected user's
// rights, the main establishment and the kinds of establishment, the header and configuration
// blocks with their services, the students module's procedures, the class list's cursus column,
// the picture file dialog; the base, the access, the boxes and the refresh of the main window are
// the host's (IHoteEcran). The pages are handed one: the program's reads the open base at each
// call; tests hand a fake (MondeEtablissementEssai.h).
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/hote/HoteEcran.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPoint;

namespace orv {

struct IServiceEtablissement;
struct IServiceParametresConfiguration;
struct IServiceParametresEtablissementEntete;
struct TypeEtablissement;
class TParametresConfiguration;
class TParametresEtablissementEntete;

// A kind of establishment as the pages list it.
struct TGenreEtablissementAffiche
{
    uint32_t Numero = 0;
    QString Libelle;
};

class IMondeEtablissement : public IHoteEcran
{
public:
    // ---- rights
    // The connected user administers the current server profile.
    virtual bool AdministrateurProfil() const = 0;
    // The session lets the user modify the base (false in consultation mode).
    bool ModificationAutorisee() { return Acces() == TypeAcces::Modification; }
    bool EditionAutorisee() { return AdministrateurProfil() && ModificationAutorisee(); }

    // ---- the main establishment and the kinds (empty without an open base)
    virtual uint32_t NumeroEtablissementPrincipal() const = 0;
    virtual std::optional<TypeEtablissement> Etablissement(uint32_t ANumero) const = 0;
    // Every kind in label order, the empty kind included.
    virtual std::vector<TGenreEtablissementAffiche> GenresParLibelle() const = 0;
    virtual IPtr<IServiceEtablissement> ServiceEtablissement() = 0;

    // ---- blocks of the open base and their services (nil without an open base)
    virtual const TParametresEtablissementEntete* Entete() const = 0;
    virtual IPtr<IServiceParametresEtablissementEntete> ServiceEntete() = 0;
    virtual const TParametresConfiguration* Configuration() const = 0;
    virtual IPtr<IServiceParametresConfiguration> ServiceConfiguration() = 0;

    // ---- the students module
    // The base has a students table, and how many students it counts.
    virtual bool TableElevesPresente() const = 0;
    virtual uint32_t NombreEleves() const = 0;
    // The module's own procedures when it is switched off (students present) or on; false when
    // they refuse (the first question not answered Yes, the processing interrupted).
    virtual bool ConfirmerDesactivationGestionEleves() = 0;
    virtual bool ActiverGestionEleves() = 0;
    // The class list's "ColClasseCursus" column shown or hidden in the column catalogue.
    virtual void AfficherColonneCursusClasses(bool AVisible) = 0;

    // ---- the session's boxes
    void Alerter(const QString& AMessage) { Message(AMessage, QString()); }
    // The open-picture dialog with that filter; empty when cancelled.
    virtual QString ChoisirFichierImage(const QString& AFiltre) = 0;
    // The pop-up single choice among ALignes, shown at APosition (screen); the chosen row from 0,
    // nothing when cancelled.
    virtual std::optional<int> ChoisirDansListe(const QString& ATitre, const QStringList& ALignes,
                                                const QPoint& APosition) = 0;
    // The fonts offered for the header lines, in the printer's order.
    virtual QStringList Polices() const = 0;
    virtual QString Traduire(QStringView ACle) const = 0;
};

// The translation of a key, or the French text when the dictionary has none.
QString TraduireEtablissement(const IMondeEtablissement& AMonde, QStringView ACle, const QString& ADefaut);

} // namespace orv

namespace orv {

// Runs a write of the base; a refusal (an exception of the program) is told through the world's
// message box with its reason, and answers false. Nothing escapes into the event loop.
bool EcrireEtablissement(IMondeEtablissement& AMonde, const std::function<void()>& AEcriture);

} // namespace orv
