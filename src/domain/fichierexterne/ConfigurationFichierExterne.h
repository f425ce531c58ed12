#pragma once
// The configuration of the external files of a base: which kinds exist, with their folders and
// options, and the root folder under which the base's files and their staging folder lie. The
// application gives the external files table an instantiator, which makes the configuration of
// the product; the table sets it up for the base's file name.
//
//   IPtr<IConfigurationFichierExterne> c = CreerPartage<TConfigurationFichierExterneOV>(base);
//   c->Initialiser("/bases/Lycée.orv");
//   c->GetRacineRepertoireTransaction();              // "/bases/Lycée"
//   c->GetInfosGenre(4)->RepertoireRacine();          // "/bases/Lycée/FormatImp"
//
// Threads: one thread at a time (the user-interface thread).

#include "core/objet/ObjetInterfacable.h"
#include "domain/fichierexterne/ResultatFichierExterne.h"
#include "platform/rtl/Possede.h"

#include <map>
#include <memory>

namespace orv {

class TBaseXi;

// The kinds by their number, each owning its information.
using TAssociationGenreInformations = std::map<uint32_t, Possede<TInfosGenreFichierExterne>>;

struct IConfigurationFichierExterne : virtual IInterface
{
    ORV_INTERFACE("{7593656A-2E11-4115-8FCD-9F8E02B1C904}")
    // The kind's information, none for a kind not registered.
    virtual TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) = 0;
    virtual const TAssociationGenreInformations& GetAssociationGenreInformations() = 0;
    virtual void Initialiser(const QString& ANomFichierBase) = 0;
    // The root folder of the base's files and of their staging folder.
    virtual QString GetRacineRepertoireTransaction() = 0;
};

class TConfigurationFichierExterne : public TObjetInterfacable, public virtual IConfigurationFichierExterne
{
public:
    // Made counted (CreerPartage); no kind yet.
    explicit TConfigurationFichierExterne(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
    ORV_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)

    TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override;
    const TAssociationGenreInformations& GetAssociationGenreInformations() override
    {
        return FAssociationGenreInformations;
    }

protected:
    // Called for each kind just before it is registered (nothing here).
    virtual void ConfigurerGenre(TInfosGenreFichierExterne& AInfos) {}
    // Stores the kind under its number, replacing any previous one.
    void EnregistrerGenre(Possede<TInfosGenreFichierExterne> AInfos);

    TBaseXi* FBaseXi;
    TAssociationGenreInformations FAssociationGenreInformations;
};

// The configuration of this product: the root is the base file's folder followed by the base's
// name without its extension; kinds 1 attached documents, 2 letter templates, 3 sent letters
// (folders named by translation), 4 print formats ("FormatImp"), 5 the root itself; no options.
class TConfigurationFichierExterneOV : public TConfigurationFichierExterne
{
public:
    using TConfigurationFichierExterne::TConfigurationFichierExterne;

    void Initialiser(const QString& ANomFichierBase) override;
    QString GetRacineRepertoireTransaction() override { return FRepertoireRacineBase; }

    // The root of a base file: its folder, then its name without the extension, trimmed of
    // blanks and control characters.
    static QString RacineDeBase(const QString& ANomFichierBase);
    // The translation of the key when it is a plain folder name (one part, no "." or ".."),
    // else the built-in name.
    static QString NomDossierGenre(const QString& ACle, const QString& ANomParDefaut);

private:
    QString FRepertoireRacineBase;
};

struct IInstanciateurConfigurationFichierExterne : virtual IInterface
{
    ORV_INTERFACE("{BF224183-B29F-4592-982E-F0E8ED7E8698}")
    [[nodiscard]] virtual IPtr<IConfigurationFichierExterne> Instancier() = 0;
};

class TInstanciateurConfigurationFichierExterne : public TObjetInterfacable,
                                                  public virtual IInstanciateurConfigurationFichierExterne
{
public:
    explicit TInstanciateurConfigurationFichierExterne(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
    ORV_INTERFACES(TObjetInterfacable, IInstanciateurConfigurationFichierExterne)

protected:
    TBaseXi* FBaseXi;
};

class TInstanciateurConfigurationFichierExterneOV : public TInstanciateurConfigurationFichierExterne
{
public:
    using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;
    IPtr<IConfigurationFichierExterne> Instancier() override;
};

} // namespace orv
