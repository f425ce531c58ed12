#pragma once
// TFormatsImpression: the client side of the base's print formats. A format is a row of the
// print-format table whose file holds a property tree as the XML document "FormatImpression":
// a named template shared by every user of the base, or the personal format of one user. Each
// first-level child of the document element is named (attribute "nom") after one print's
// identifier and holds that print's settings.
//
//   TFormatsImpression formats(contexte);
//   formats.EcrireSousProprietesModele(u"Conseil", u"ImpSalleListe", reglages);
//   Possede<TProprietes> arbre = formats.LireProprietesFormatImpression(numero);
//
// No operation raises. A service call that fails answers false (or an empty tree or list); a
// file that cannot be fetched or is not a well-formed "FormatImpression" document reads as an
// empty tree and an empty list, and EtatFormat tells why.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QByteArray;

namespace orv {

class TFluxSerialisable;
class TProprietes;
class TXiFormatImpression;
struct IServiceFormatImpression;
enum class TypeGenreFormatImpression : uint8_t;

// What the operations need of the open base and the session.
struct TContexteFormatsImpression
{
    // The base's print-format table (read only: every change goes through the service).
    TXiFormatImpression* Table = nullptr;
    // The base's print-format service; may raise when the base has none.
    std::function<IPtr<IServiceFormatImpression>()> Service;
    // The connected user's kind and ident, which name his personal format.
    std::function<void(uint8_t& AGenre, uint32_t& AIdent)> UtilisateurConnecte;
};

class TFormatsImpression
{
public:
    explicit TFormatsImpression(TContexteFormatsImpression AContexte);
    ~TFormatsImpression();

    // "UTILISATEURS\" followed by the kind (two hexadecimal digits at least, upper case), "_",
    // the ident (eight at least) and ".imp": «UTILISATEURS\01_0000002A.imp» for 1 and 42.
    static QString NomFormatPerso(uint8_t AGenre, uint32_t AIdent);
    QString NomFormatPersoUtilisateur() const;

    // ---- the service's operations, guarded: the failure carries the service's reason
    TStatut CreerFormatImpression(const QString& ANom, TypeGenreFormatImpression AGenre, TFluxSerialisable& AFlux);
    TStatut ModifierNomFormatImpression(uint32_t ANumero, const QString& ANom);
    TStatut RecupererFluxFormatImpression(uint32_t ANumero, Possede<TFluxSerialisable>& AFlux);
    TStatut ModifierFluxFormatImpression(uint32_t ANumero, TFluxSerialisable& AFlux);
    TStatut SupprimerFormatImpression(uint32_t ANumero);

    // False for 0, on failure, or when the file on disk does not match its row.
    bool FormatImpressionLisible(uint32_t ANumero);
    // The user's personal format, 0 when he has none yet.
    uint32_t NumeroFormatPersoUtilisateur() const;
    bool FormatPersoLisible();
    // Success when the format's file is readable, synchronised and a well-formed
    // "FormatImpression" document; otherwise the reason. Its tree may still be one the property
    // saver refuses (an unknown element, a print named twice): that reads as an empty tree.
    TStatut EtatFormat(uint32_t ANumero);

    // ---- trees, owned by the caller; never null
    Possede<TProprietes> LireProprietesFormatImpression(uint32_t ANumero);
    // The same into AProprietes (emptied first), with the reason when the format reads empty.
    TStatut LireProprietesFormatImpression(uint32_t ANumero, TProprietes& AProprietes);
    Possede<TProprietes> LireProprietesFormatPerso();
    // The subtree at that path, null when the format or the path holds none.
    Possede<TProprietes> LireSousProprietesFormatImpression(uint32_t ANumero, const QString& AChemin);
    // The "nom" of every child of the document element, in document order (emptied first).
    void ListerImpressionsDuFormat(uint32_t ANumero, QStringList& AImpressions);

    // Replace the template's content, or create the template.
    bool EcrireProprietesModele(const QString& ANomModele, const TProprietes& AProprietes);
    // Put a copy of the tree at that path of the template, in place of what the path held.
    bool EcrireSousProprietesModele(const QString& ANomModele, const QString& AChemin, const TProprietes& AProprietes);
    TStatut EcrireProprietesFormatPerso(const TProprietes& AProprietes);

    // The document's bytes for a tree (UTF-8, standalone), and the tree read from such bytes
    // (a failure saying why when they are not one).
    static QByteArray DocumentFormat(const TProprietes& AProprietes);
    static TStatut LireDocumentFormat(const QByteArray& AOctets, TProprietes& AProprietes);
    // Success when the bytes are a well-formed document whose element is "FormatImpression".
    static TStatut VerifierDocumentFormat(const QByteArray& AOctets);

private:
    IPtr<IServiceFormatImpression> Service() const;
    // The file's bytes, or a failure.
    TStatut LireOctets(uint32_t ANumero, QByteArray& AOctets);
    TStatut EcrireFormat(const QString& ANom, TypeGenreFormatImpression AGenre, const TProprietes& AProprietes);

    TContexteFormatsImpression FContexte;
};

} // namespace orv
