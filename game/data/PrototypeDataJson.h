#pragma once

#include "game/data/PrototypeDataSource.h"

#include <memory>
#include <string>
#include <string_view>

// The prototype tables as one JSON document: the root holds one object per table; a table
// holds "columnNames" (an array of strings) and one member per row, named by the row key in
// decimal, whose value is the array of cells in column order. The file is base64 text with
// the data alphabet while the encoded flag is set (from construction).
class PrototypeDataJson : public PrototypeDataSource {
public:
    explicit PrototypeDataJson(std::string path = "");
    ~PrototypeDataJson() override;

    void initDataSource(const std::string& path) override;
    // Parses a document held in memory: base64 text when encoded, else JSON.
    void initDataSourceFromText(std::string_view text);
    bool isEncoded() const { return _encoded; }
    void setEncoded(bool encoded) { _encoded = encoded; }
    // What the log lines about a text given in memory call it (its file); the path otherwise.
    void setSourceName(std::string name) { _sourceName = std::move(name); }

    void getTableNames(std::vector<std::string>& names) override;
    void getTableRowKeyIds(const std::string& table, std::vector<int>& keys) override;
    void getTableColumnName(const std::string& table, std::vector<std::string>& names) override;
    // Strings, 32-bit integers and numbers with a fraction are kept; every other kind of cell,
    // and a cell missing from a short row, reads as the integer -1.
    engine::Variant getTableColumnValue(const std::string& table, int rowKey,
                                        const std::string& column) override;
    // Walks the document's rows directly, without building any index.
    void visitTableRows(const std::string& table, const RowVisitor& visit) override;
    // Streams the text once, without building the document, unless it has been built.
    void visitAllTables(TableVisitor& visitor) override;
    void clearDataSource() override;

private:
    struct Document;
    struct Table;

    // Queries made before initDataSource read the stored path first.
    Document& text();
    // The document tree, parsed from the text on first use.
    Document& document();
    // The table with its columns read; the row index is built only when `indexed` is asked.
    Table* findTable(const std::string& name, bool indexed);

    std::string _path;
    std::string _sourceName;
    bool _encoded = true;
    std::unique_ptr<Document> _document;
};
