#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The description templates of accessories ("orb"), skills ("skill"), leader skills ("leader") and
// gears ("Giar"). They live in comma-separated files without quoting, loaded at the first use.
namespace LocalizedTemplateDB {

// The text for each {field} of a template, filled in this order.
using Values = std::vector<std::pair<std::string_view, std::string>>;

// The filled template. One that the language lacks is taken from English; one that English lacks too
// reads "???category:id".
std::string Get(std::string_view category, std::string_view id, std::string_view lang, const Values& values);

bool Has(std::string_view category, std::string_view id);

void EnsureInitialized();

// Adds one file's templates; a later row replaces an earlier one of the same id.
void ImportCsv(std::string_view category, std::string_view csvText);

std::vector<std::string_view> SplitCsvLine(std::string_view line);

}  // namespace LocalizedTemplateDB
