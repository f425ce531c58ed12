#pragma once
// The stored tables of single-file bases, in the order every stored table of the application
// derives from them:
//
//   TNetXiMonoFichier     the 8-byte header of a table in the base file: u32 ident counter of
//                         the in-memory table, i32 number of articles that follow (checked
//                         against the bytes left of the section)
//   TNetXiCommunProduits  the article format flags by application code and version read
//   TNetXiOV              the application's stored table: the older separate table files
//                         (no header: the count is the bytes after the first article size
//                         divided by the article size), the warning of idents above the
//                         counter (files read from 6.0.99.0 on), foreign keys stored as
//                         positions in layouts before 7.0.0

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/base/NetXiTrans.h"

namespace orv {

class TNetXiMonoFichier : public TNetXiTrans
{
public:
    ORV_META_CLASSE_DECLAREE(TNetXiMonoFichier, TNetXiTrans)
    using TNetXiTrans::TNetXiTrans;

    [[nodiscard]] IPtr<IErreur> LireEnteteDonnee(IFormatter* AFormatter) override;
    [[nodiscard]] IPtr<IErreur> EcrireEnteteDonnee(IFormatter* AFormatter) override;
};

class TNetXiCommunProduits : public TNetXiMonoFichier
{
public:
    ORV_META_CLASSE_DECLAREE(TNetXiCommunProduits, TNetXiMonoFichier)
    using TNetXiMonoFichier::TNetXiMonoFichier;

    // The defaults, then GestionCanaryArticle, ChampsContigus and PeutEtreUnTrou by the
    // application code read from the file and the base's version.
    void DonnerInfosArticle(TypeInfosArticle& AInfos) override;
};

class TNetXiOV : public TNetXiCommunProduits
{
public:
    ORV_META_CLASSE_DECLAREE(TNetXiOV, TNetXiCommunProduits)
    using TNetXiCommunProduits::TNetXiCommunProduits;

    [[nodiscard]] IPtr<IErreur> LireEnteteDonnee(IFormatter* AFormatter) override;
    [[nodiscard]] IPtr<IErreur> EcrireEnteteDonnee(IFormatter* AFormatter) override;
    bool AvertirDesynchronisationIdent() override;

    // The article number of a position stored by a layout before 7.0.0 in the table AXiReference;
    // 0 when the base has no resolver.
    uint32_t DeserialiserPosition(const TObject* AXiReference, uint32_t APosition, uint32_t ADefaut,
                                  bool AInexistantAccepte, IPtr<IErreur>& AErreur, bool AZeroEstInexistant);
};

} // namespace orv
