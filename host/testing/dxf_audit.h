// Opens a DXF file with Debian's python3-ezdxf and audits it: the check that other DXF
// programs can read what the host writes.
#pragma once

#include <string>
#include <vector>

namespace trlvhost::test {

struct AuditRun {
  int status = -1;       // 0 when ezdxf read the file and its audit found and fixed nothing
  std::string output;    // what ezdxf's check printed
};

// Also fails when model space lacks an entity of one of the types.
AuditRun auditDxf(const std::string& path, const std::vector<std::string>& types = {});

// Runs a Python script of the tree (a path under the source folder) with Debian's python3,
// where ezdxf is installed; the output holds what it printed on both streams.
AuditRun runEzdxfScript(const std::string& script, const std::vector<std::string>& args);
// Runs a Python program with ezdxf imported (as "ezdxf") and sys.argv[1:] set to args: the
// outside reader and writer of the exchange tests. output is what it printed.
AuditRun runEzdxf(const std::string& program, const std::vector<std::string>& args = {});

}  // namespace trlvhost::test
